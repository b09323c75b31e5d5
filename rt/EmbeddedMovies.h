#pragma once
// Movies linked into the program, registered by name. Loading one (MovieLoader::
// loadEmbedded) defines its symbols in the application's own class space, so that they are
// visible by name to all code.
//
//   RT_EMBED_MOVIE("title", TitleMovie);               // in the movie's .cpp
//   loader->loadEmbedded("title");
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "rt/Movie.h"

namespace rt {

class EmbeddedMovies {
public:
    using Factory = std::function<MoviePtr()>;

    // Registers (or replaces) the movie of that name.
    static void define(std::string name, Factory factory);
    // The factory of that name; empty when none is registered.
    static Factory find(std::string_view name);
};

}  // namespace rt

#define RT_EMBED_MOVIE_CONCAT2(a, b) a##b
#define RT_EMBED_MOVIE_CONCAT(a, b) RT_EMBED_MOVIE_CONCAT2(a, b)
// Registers an embedded movie class under a name when the program starts.
#define RT_EMBED_MOVIE(name, Type)                                                              \
    [[maybe_unused]] static const bool RT_EMBED_MOVIE_CONCAT(rtEmbeddedMovie_, __LINE__) = [] { \
        ::rt::EmbeddedMovies::define(name, [] { return ::rt::MoviePtr(std::make_shared<Type>()); }); \
        return true;                                                                            \
    }()
