// A module that is a shared library but not a movie (no qarn_movie_new): loading it must
// end with an error.
extern "C" int qarn_sample_not_a_movie() { return 0; }
