#include "rt/Renderer.h"

#include <cairo.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "rt/Compositor.h"
#include "rt/PixelView.h"
#include "rt/Stage.h"

namespace rt {

struct Renderer::Impl {
    cairo_surface_t* surface = nullptr;
    Compositor compositor;
    ~Impl() {
        if (surface) cairo_surface_destroy(surface);
    }
};

Renderer::Renderer(Runtime& runtime) : runtime_(runtime), impl_(std::make_unique<Impl>()) {
#if defined(__GLIBC__)
    // By default the heap hands pictures of more than 128 KB straight to the system (the
    // bar rises as such blocks are freed) and gives back its free top past twice that, so
    // a fight faults in about three times as many fresh pages. The peak is the same either way.
    mallopt(M_MMAP_THRESHOLD, static_cast<int>(kHeldFreeBytes));
    mallopt(M_TRIM_THRESHOLD, static_cast<int>(kHeldFreeBytes));
#endif
}

Renderer::~Renderer() = default;

void Renderer::giveBackFreeMemory() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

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
    impl_->compositor.antialias = stage.quality != StageQuality::Low;
    impl_->compositor.smoothBitmaps = stage.quality >= StageQuality::High;
    impl_->compositor.drawTree(cr, stage, Matrix{});
    cairo_destroy(cr);
    impl_->compositor.endFrame();
    cairo_surface_flush(impl_->surface);
    return {reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(impl_->surface)),
            cairo_image_surface_get_width(impl_->surface), cairo_image_surface_get_height(impl_->surface),
            cairo_image_surface_get_stride(impl_->surface)};
}

bool Renderer::writePng(const std::string& path) {
    renderStage();
    return cairo_surface_write_to_png(impl_->surface, path.c_str()) == CAIRO_STATUS_SUCCESS;
}

uint32_t Renderer::pixel(int x, int y) const {
    cairo_surface_t* s = impl_->surface;
    if (!s || x < 0 || y < 0 || x >= cairo_image_surface_get_width(s) || y >= cairo_image_surface_get_height(s))
        return 0;
    auto* row = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(s) + y * cairo_image_surface_get_stride(s));
    return PixelView::unpremultiply(row[x]);
}

const RenderStats& Renderer::stats() const { return impl_->compositor.stats(); }

}  // namespace rt
