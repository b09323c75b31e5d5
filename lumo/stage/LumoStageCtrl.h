#pragma once
// Switches the game's screens on one root container: exactly one screen is current; a
// switch destroys the old screen, builds the new one, puts its display on top of the root
// and tells it that it is shown, then sends "CHANGE_STATE". Above the current screen it
// keeps a list of layers (pop-up screens) that enter and leave with an optional effect.
//
//   auto ctrl = rt::make<lumo::LumoStageCtrl>(root);
//   ctrl->changeStateMouseGap = 300;          // no taps for 300 ms after each switch
//   ctrl->goStage(rt::make<TitleState>());
//   ctrl->addLayer(dialog, std::nullopt, std::nullopt);   // centred on the stage
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "lumo/stage/IStageFadEffect.h"
#include "lumo/stage/Istage.h"
#include "rt/Class.h"
#include "rt/DisplayObjectContainer.h"
#include "rt/EventDispatcher.h"

namespace lumo {

class LumoStageCtrl : public rt::EventDispatcher {
public:
    RT_CLASS("net.korrin.lumo.stage::LumoStageCtrl")

    explicit LumoStageCtrl(rt::ContainerPtr root);

    const IstagePtr& currentStage() const { return current_; }
    // The current screen when it is a T; none otherwise.
    template <class T>
    std::shared_ptr<T> currentStageAs() const {
        return std::dynamic_pointer_cast<T>(current_);
    }
    const rt::ContainerPtr& root() const { return root_; }

    // Milliseconds without pointer input to the stage's children after each switch; 0: none.
    int changeStateMouseGap = 0;

    // Switches to `stg`. A screen of the current screen's class is refused (false, nothing
    // changes) unless `sameChange`. With `buildAfterDestory` the old screen's `destory`
    // gets a callback and `stg` is built when the old screen calls it; "CHANGE_STATE" is
    // then sent before `stg` is built. While such a switch waits, a further switch only
    // replaces the screen that will be built.
    bool goStage(const IstagePtr& stg, bool sameChange = false, bool buildAfterDestory = false);

    // Builds the layer and puts it on top of the root at (x, y); a missing coordinate
    // centres the layer on the stage. `addBack` runs after the layer's `afterBuild`, when
    // the effect (if any) has ended.
    void addLayer(const IstagePtr& layer, std::optional<double> x = 0, std::optional<double> y = 0,
                  bool removeElse = false, const IStageFadEffectPtr& effect = nullptr,
                  std::function<void()> addBack = nullptr);
    bool hasLayer(const IstagePtr& layer) const;
    // Some listed layer is an instance of the class.
    bool hasLayer(const rt::Class& layerClass) const;
    bool noneLayer() const { return layers_.empty(); }
    const std::vector<IstagePtr>& layers() const { return layers_; }
    // Takes the layer off after its effect (if any), destroys it, drops it from the list,
    // then calls `removeBack`.
    void removeLayer(const IstagePtr& layer, const IStageFadEffectPtr& effect = nullptr,
                     std::function<void()> removeBack = nullptr);
    // Every layer, without effects, in list order.
    void removeAllLayer();
    // Optionally every layer, then the current screen: destroyed and taken off the root.
    void clean(bool removeAllLayer = true);

private:
    void buildStage(const IstagePtr& stg);
    // Takes a display off the root; a failure is written to the trace log under `where`.
    void takeOff(const rt::DisplayObjectPtr& display, std::string_view where);
    void blockPointerInput();

    rt::ContainerPtr root_;
    IstagePtr current_;
    // The screen to build once the current one has finished destroying itself.
    IstagePtr pending_;
    std::vector<IstagePtr> layers_;
    unsigned gapTimeout_ = 0;
};

using LumoStageCtrlPtr = std::shared_ptr<LumoStageCtrl>;

}  // namespace lumo
