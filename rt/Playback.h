#pragma once
// Autonomous playback: in the Playback phase of every stage frame, each playing clip on the
// stage's display list advances one frame (the last going back to frame 1). Clips are
// taken in display-list order, a parent before its children and children in child order,
// as they stand when the phase begins; a clip that left the stage meanwhile is skipped,
// and clips built during the phase start advancing on the next frame. Clips off the list
// do not advance by themselves, nor do clips in a held container. Made on first use by any clip:
//
//   runtime.service<rt::Playback>();   // normally implicit
//   runtime.step();                    // every playing clip on the stage moves one frame
#include <memory>
#include <vector>

#include "rt/Runtime.h"

namespace rt {

class MovieClip;
class DisplayObjectContainer;

class Playback : public Runtime::Service {
public:
    explicit Playback(Runtime& runtime);
    ~Playback() override;
    Playback(const Playback&) = delete;
    Playback& operator=(const Playback&) = delete;

    // One frame of playback for the whole stage.
    void advanceAll();

private:
    void collect(const DisplayObjectContainer& container);

    Runtime& runtime_;
    int work_;
    std::vector<std::shared_ptr<MovieClip>> due_;
};

}  // namespace rt
