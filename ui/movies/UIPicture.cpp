/*
 * Copies a PNG into a bitmap whose size is fixed beforehand, so a failed load keeps the given
 * size.
 */
#include "ui/movies/UIPicture.h"

namespace qarn::uimovies {

UIPicture::UIPicture(std::string_view path, int width, int height) : BitmapData(width, height, true, 0) {
    if (auto pixels = rt::BitmapData::loadPng(path)) draw(*pixels);
}

}  // namespace qarn::uimovies
