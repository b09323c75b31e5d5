#include "rt/Renderer.h"

#include <cairo.h>

#include "rt/Stage.h"

namespace rt {

// Placeholder frame: the stage's size, cleared to black. The compositing renderer
// replaces it.
struct Renderer::Impl {
    cairo_surface_t* surface = nullptr;
    ~Impl() {
        if (surface) cairo_surface_destroy(surface);
    }
};

Renderer::Renderer(Runtime& runtime) : runtime_(runtime), impl_(std::make_unique<Impl>()) {}

Renderer::~Renderer() = default;

Renderer::Frame Renderer::renderStage() {
    auto& stage = *runtime_.stage();
    if (!impl_->surface || cairo_image_surface_get_width(impl_->surface) != stage.stageWidth ||
        cairo_image_surface_get_height(impl_->surface) != stage.stageHeight) {
        if (impl_->surface) cairo_surface_destroy(impl_->surface);
        impl_->surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, stage.stageWidth, stage.stageHeight);
    }
    cairo_t* cr = cairo_create(impl_->surface);
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_flush(impl_->surface);
    return {reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(impl_->surface)),
            cairo_image_surface_get_width(impl_->surface), cairo_image_surface_get_height(impl_->surface),
            cairo_image_surface_get_stride(impl_->surface)};
}

bool Renderer::writePng(const std::string& path) {
    renderStage();
    return cairo_surface_write_to_png(impl_->surface, path.c_str()) == CAIRO_STATUS_SUCCESS;
}

}  // namespace rt
