#pragma once
// What the host's and the guest's select synchronisation share: the send to the peer,
// the engine events they hear, the reading of "SELECT" messages and the screens they
// drive. init() stops the select and loading screens from moving on by themselves and
// starts listening; dispose() stops listening (the flags come back with the title screen).
// A side overrides the handlers it needs; the others do nothing.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "rt/Array.h"
#include "rt/Event.h"
#include "rt/Listener.h"
#include "rt/Value.h"

namespace qarn {

class SelectFighterStage;
class LoadingState;

class SelectFighterLogic {
public:
    using Send = std::function<void(const rt::Value&)>;

    explicit SelectFighterLogic(Send sendTCP) : send_(std::move(sendTCP)) {}
    virtual ~SelectFighterLogic();
    SelectFighterLogic(const SelectFighterLogic&) = delete;
    SelectFighterLogic& operator=(const SelectFighterLogic&) = delete;

    void init();
    virtual void dispose();
    // False when `data` is no array led by "SELECT"; true for every such array, also one
    // this side ignores or one whose fields are unfit (traced).
    bool receiveSelect(const rt::Value& data);

protected:
    // A "SELECT" message: its type and the elements after it.
    struct Msg {
        int type = 0;
        std::vector<rt::Value> args;
    };
    virtual void onMsg(const Msg& msg) = 0;
    virtual void onStep(const rt::Value& picks);
    virtual void onFinish() {}
    virtual void onIndex(const rt::Value& order);
    // Whether this side hears the select screen's finish.
    virtual bool hearsFinish() const { return false; }

    void send(int type, std::vector<rt::Value> args = {}) const;
    // The element `i` of the message as a list of ids ("" for null), or none when it is no
    // array or holds anything but texts and nulls; traced.
    static std::optional<std::vector<std::string>> ids(const Msg& msg, size_t i);
    // gotoGame on `screen` with both orders, once per loading screen; a failure is traced.
    void enterFight(const std::shared_ptr<LoadingState>& screen, const std::vector<std::string>& sort1,
                    const std::vector<std::string>& sort2);
    static std::shared_ptr<SelectFighterStage> selectScreen();
    static std::shared_ptr<LoadingState> loadingScreen();

private:
    Send send_;
    bool listening_ = false;
    std::weak_ptr<LoadingState> entered_;
    rt::Listener onStep_;
    rt::Listener onFinish_;
    rt::Listener onIndex_;
};

}  // namespace qarn
