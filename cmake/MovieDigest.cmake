# cmake -DMOVIE=path/to/name.movie -P MovieDigest.cmake
# Writes the movie's SHA-256 digest, in hex, to name.movie.sha256.
file(SHA256 ${MOVIE} digest)
file(WRITE ${MOVIE}.sha256 "${digest}\n")
