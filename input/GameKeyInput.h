#pragma once
// The keyboard as an input device: records which key codes are held and maps the
// facade's key names to codes through a KeyConfigVO. Escape and Backspace are always
// "back"; "select" is a key of the set's `selects` or its attack key; "anyKey" is any key
// at all; "wankai" is attack and jump together. A key pressed and let go
// before any frame saw it (a quick tap under load) still counts as held for the rest of
// that frame, so the press is never lost between two frames.
#include <cstdint>
#include <map>

#include "data/KeyConfigVO.h"
#include "input/IGameInput.h"
#include "rt/Listener.h"
#include "rt/Object.h"

namespace qarn {

class GameKeyInput : public rt::Object, public IGameInput {
public:
    RT_CLASS("net.korrin.game.qarn.input::GameKeyInput")
    ~GameKeyInput() override;

    void initlize(const rt::StagePtr& stage) override;
    // Keeps the configuration when it is a KeyConfigVO; anything else leaves none.
    void setConfig(const rt::ObjectPtr& config) override;
    bool enabled() const override { return enabled_; }
    void setEnabled(bool v) override { enabled_ = v; }
    void focus() override;

    bool anyKey() override;
    bool back() override;
    bool select() override;
    bool up() override;
    bool down() override;
    bool left() override;
    bool right() override;
    bool attack() override;
    bool jump() override;
    bool dash() override;
    bool skill() override;
    bool superSkill() override;
    bool special() override;
    bool wankai() override;
    void clear() override {
        held_.clear();
        pressedAt_.clear();
        tappedAt_.clear();
    }

private:
    // The current frame's clock reading: every key event and query of one frame sees the
    // same value, the next frame a larger one.
    static std::int64_t frameTicks();
    void record(unsigned code, bool down);
    bool isDown(unsigned code) const;
    bool bound(unsigned KeyConfigVO::*field) const { return config_ && isDown((*config_).*field); }

    KeyConfigPtr config_;
    bool enabled_ = true;
    std::map<unsigned, int> held_;
    // When each key was last pressed, and the frame a press let go in its own frame counts.
    std::map<unsigned, std::int64_t> pressedAt_;
    std::map<unsigned, std::int64_t> tappedAt_;
    rt::Listener onKey_;
};

}  // namespace qarn
