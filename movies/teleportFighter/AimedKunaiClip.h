#pragma once
// A kunai that aims at the opponent as it is thrown: on frame 1 it takes the opponent's
// place along its facing (`dis_x`) and 25 px above its feet (`dis_y`), turns that into a
// flight angle (0 straight down, 90 level ahead, 180 straight up, `getAngle`), shifts it
// by its offset, clamps it to its range and flies at its speed along it, its blade `jian3`
// turned along the flight; then it sets its landing "touchFloor", shakes the screen and
// trails orange. Without an opponent the launch stops at the aim and the kunai stays put.
//
// The fan of the air skills (`kuspkunaimc1` to `3`, hit "kusp") and the air skill's single
// kunai (`kukunaimc`, hit "kunai", kept inside the stage sides for its first four frames)
// freeze on frame 9 and fly on until they land ("touchFloor", frame 12: gravity on, the act
// ended, the trail ended, half a frame's flight back, onto the floor line, at rest) or a
// teleport plays "end"; frames 42 and 43 end the trail and remove them. The rising kunai
// of "招3" (`wukunaimc`, hit "wu") may leave the stage from frame 1 and hangs (Flight::Hang).
// The ultimate's spread of seven (`sikunaimc1` to `7`, hit "sibs0") may leave the stage,
// hang on their frame S with `jian41` turned, turn `jian4` on frame R and remove themselves
// on frame 55 ("end": 56 and 57), or land on their frame L after "touchFloor" and lie until
// the fight ends them (Flight::Spread). The rising super's kunai (`wikunaimc`, hit
// "wibs2") turns `jian4` on frame 14, hangs on frame 16 and is ended by the fight
// (Flight::Rise).
#include <string>

#include "AttackClip.h"

namespace teleportFighter {

// How an aimed kunai ends its flight: the fan's (frozen on frame 9 until it lands or a
// teleport plays "end"), the rising kunai's, which hangs where it is on frame 9 (its
// second blade `jian4` turned on frame 6) and removes itself on frame 20 (24 after "end"),
// the spread's and the rising super's.
enum class Flight { Fan, Hang, Spread, Rise };

struct Aim {
    double speed = 30;      // `dash_speed`, px per 30 Hz frame
    double offset = 0;      // added to the aim angle
    double min = 20;        // `min_dash_angle`
    double max = 70;        // `max_dash_angle`
    bool shifted = false;   // out of range gives the limit plus the offset (else the limit)
    std::string hitId = "kusp";
    // One of a group thrown together on one hit (the fan, the spread): each strikes, so a
    // hit of one takes no box off the others; the move declares the group's strikes.
    bool group = false;
    int crossMapOn = 0;     // the frame that lets it leave the stage, 0 none
    Flight flight = Flight::Fan;
    // The spread's frames: it hangs (S), turns its second blade (R), lands (L).
    int hangOn = 15;
    int turnOn = 40;
    int landOn = 61;
};

class AimedKunaiClip : public kit::AttackClip {
public:
    RT_CLASS("teleportFighter::AimedKunaiClip")
    explicit AimedKunaiClip(Aim aim = {});

    // atan2(b, a) in degrees, in 0 to 360.
    static double getAngle(double a, double b);
    // The flight angle of an aim angle: shifted by the offset, then clamped.
    static double flightAngle(const Aim& aim, double aimAngle);

    double dis_x = 0;
    double dis_y = 0;
    double angle = 0;
    double arc = 0;
    double speed_x = 0;

private:
    kit::Step launch();
    kit::Step land();
    // The blade child turned along the flight.
    kit::Step turn(const char* blade);

    Aim aim_;
};

}  // namespace teleportFighter
