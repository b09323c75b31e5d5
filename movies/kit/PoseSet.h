#pragma once
// The stock poses of a figure for the engine's labels, made from its build: how wide it
// stands and how far its arms swing follow its bulk and legs, how it holds its weapon
// (a blade raised, a greatsword on the shoulder, a staff slanted, an orb or fan in an
// open hand), whether it goes on all fours, and the face each shows (hurt when hit,
// dazed lying down, smiling in the win). A fighter lays them on its character clip's
// labels (DrawnClip::stockPoses) and overrides the labels it draws its own way:
//
//   kit::PoseSet poses(look.build());
//   poses.set("胜利", {{bowPose, raisePose}});          // its own win
//   stockPoses(poses);                                 // every label the clip has
//
// Labels: 站立 (a breathing cycle), 走 (a walk cycle), 飞 (a fly cycle), 瞬步 (dash),
// 防御, 防御恢复, 起跳, 跳, 跳中, 落, 落地, 被打, 击飞, 击飞_落, 击飞_弹, 击飞_倒, 击飞_起,
// 起身, 开场, 胜利, 失败.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "Build.h"
#include "Motion.h"
#include "Pose.h"

namespace kit {

class PoseSet {
public:
    explicit PoseSet(const Build& build);

    // The labels the set has a motion for.
    std::vector<std::string> labels() const;
    bool has(std::string_view label) const { return motions_.find(label) != motions_.end(); }
    // The motion of a label; raises std::out_of_range for a label the set lacks.
    const Motion& motion(std::string_view label) const;
    // Replaces (or adds) a label's motion.
    PoseSet& set(std::string_view label, Motion m);

    // Key poses of the set, for a fighter's own moves to start from.
    Pose stand() const { return stand_; }
    Pose guard() const { return guard_; }
    Pose crouch() const { return crouch_; }
    Pose hurt() const { return hurt_; }
    Pose lying() const { return lying_; }
    Pose win() const { return win_; }
    Pose lose() const { return lose_; }
    Pose dash() const { return dash_; }

private:
    // A motion for each label.
    struct Stock {
        Motion stand, walk, fly, dash, guard, unguard, jumpStart, jump, jumpPeak, fall, land, hurt, knocked, tumble, bounce, down,
            getUp, quickRise, intro, win, lose;
    };

    void upright(const Build& build);
    void onFours(const Build& build);
    void keep(const Stock& motions);

    Pose stand_, guard_, crouch_, hurt_, lying_, win_, lose_, dash_;
    std::map<std::string, Motion, std::less<>> motions_;
};

}  // namespace kit
