#pragma once
// A node of the display list. Its transform is plain data that scripts read and write
// directly (x, y, scaleX, scaleY, rotation in degrees, alpha, visible, name); a negative
// scale mirrors. Everything else that drawing needs (blend mode, colour transform,
// filters, scroll window) is plain data too, read when the stage is drawn.
//
//   mc->x += 5;
//   mc->scaleX = -1;                       // face left
//   mc->alpha = 0.5;
//   auto r = mc->getBounds(root.get());    // bounds in the root's space
//   mc->parent()->setChildIndex(mc, 0);    // send to back
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "rt/BlendMode.h"
#include "rt/ColorTransform.h"
#include "rt/EventDispatcher.h"
#include "rt/Matrix.h"
#include "rt/Rectangle.h"
#include "rt/Ref.h"
#include "rt/SoundTransform.h"

namespace rt {

class DisplayObjectContainer;
class Stage;
class BitmapFilter;
class Movie;
struct PaintContext;
using FilterPtr = std::shared_ptr<BitmapFilter>;

class DisplayObject : public EventDispatcher {
public:
    RT_CLASS("rt::DisplayObject")
    DisplayObject();
    ~DisplayObject() override;

    double x = 0;
    double y = 0;
    double scaleX = 1;
    double scaleY = 1;
    double rotation = 0;
    double alpha = 1;
    bool visible = true;
    std::string name;

    BlendMode blendMode = BlendMode::Normal;
    ColorTransform colorTransform;
    std::vector<FilterPtr> filters;
    // The visible window of the object's own space, shown at the object's origin.
    std::optional<Rectangle> scrollRect;
    // Draw the object once into a picture and move that picture afterwards (a hint).
    bool cacheAsBitmap = false;
    // A camera's zoom (a hint): above this scale of its own, the vector content under the
    // object is drawn with the detail it has at this scale and scaled up, so a deep zoom
    // costs no more to draw than this one. 0 sets no limit.
    double detailScaleLimit = 0;
    // Timeline sounds inside this object play at this volume (times their containers').
    SoundTransform soundTransform;
    // Pointer input: false makes the object transparent to taps and clicks.
    bool mouseEnabled = true;
    bool buttonMode = false;

    // Handles (Ref): a member used through one that holds none raises ScriptError.
    Ref<DisplayObjectContainer> parent() const { return parent_.lock(); }
    // The stage when the object is on the display list, none when it is not.
    Ref<Stage> stage() const;
    // The topmost container of the object's chain (the object itself when it has no parent).
    Ref<DisplayObject> top() const;
    // Whether the object or a container of its chain is held (DisplayObjectContainer::held).
    bool standsStill() const;
    // The movie whose library built this object, if any.
    std::shared_ptr<Movie> movie() const { return movie_.lock(); }
    void setMovie(const std::shared_ptr<Movie>& m) { movie_ = m; }

    // The transform into the parent's space.
    Matrix matrix() const { return Matrix::compose(x, y, scaleX, scaleY, rotation); }
    void setMatrix(const Matrix& m);
    // The transform into the space of the top of the chain (the stage when on the list).
    Matrix concatenatedMatrix() const;
    // The transform from this object's space into `space`'s (none: the top of the chain).
    Matrix transformTo(const DisplayObject* space) const;

    // Bounds of what the object draws (itself and its children, hidden ones included), in
    // `space`; none gives the space of the top of the chain (the stage when on the list).
    Rectangle getBounds(const DisplayObject* space = nullptr) const;
    Rectangle getRect(const DisplayObject* space = nullptr) const { return getBounds(space); }
    // Displayed size: the bounds in the parent's space. Setting one rescales the object.
    virtual double width() const;
    virtual double height() const;
    virtual void setWidth(double w);
    virtual void setHeight(double h);

    Point localToGlobal(const Point& p) const;
    Point globalToLocal(const Point& p) const;
    // A stage point against the object's stage bounds; with shapeFlag, against its painted
    // pixels where the object knows them.
    bool hitTestPoint(double stageX, double stageY, bool shapeFlag = false) const;
    // Bounding boxes of both objects in stage space overlap.
    bool hitTestObject(const DisplayObject& other) const;

    // Per-frame listeners reach the runtime's frame list, which holds the object while it
    // has one: enter-frame fires on or off the display list.
    void addEventListener(std::string_view type, Listener listener, bool useCapture = false,
                          int priority = 0) override;
    // Sends through the display list: capture from the top down to the parent, the
    // target, then bubbling back up when the event bubbles.
    bool dispatchEvent(const EventPtr& event) override;
    using EventDispatcher::dispatchEvent;

    // Bounds of the object's own content, not counting children, in its own space.
    virtual Rectangle contentBounds() const { return {}; }
    // Vector content (shapes, text): the renderer rasterises it by `paintContent`, in the
    // object's own space, into a cached picture, and again only when `contentVersion`
    // changes or the picture would be drawn at another scale.
    virtual uint64_t contentVersion() const { return 0; }
    virtual void paintContent(PaintContext&) const {}
    // Whether a point in the object's own space lies on its painted content.
    virtual bool hitContent(const Point& local) const { return contentBounds().containsPoint(local); }
    // Whether pointer events can target the object itself. Shapes and bitmaps cannot: a
    // hit on one targets the container holding it.
    virtual bool isInteractive() const { return false; }

    // Takes the frame list's hold on an object that listened while being built.
    void owned() override;

protected:
    void onListenersChanged(std::string_view type) override;
    // The movie of this object while it is loaded.
    std::shared_ptr<Movie> scriptMovie() const override;
    // Bounds including children, in own space (containers add their children).
    virtual Rectangle localBounds() const { return contentBounds(); }
    // localBounds cut by the scroll window, in the space the object shows it in.
    Rectangle ownBounds() const;

private:
    friend class DisplayObjectContainer;
    std::weak_ptr<DisplayObjectContainer> parent_;
    std::weak_ptr<Movie> movie_;
    bool frameListed_ = false;
    // Set while its container sends the removal events, so that a handler removing the
    // object again does not start a second removal.
    bool removing_ = false;
};

using DisplayObjectPtr = std::shared_ptr<DisplayObject>;

}  // namespace rt
