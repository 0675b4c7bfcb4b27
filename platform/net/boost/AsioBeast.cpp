// The compiled parts of Asio (with its SSL layer) and Beast, once for the whole program; every
// file that includes their headers is built with the separate-compilation definitions.
#include <boost/asio/impl/src.hpp>
#include <boost/asio/ssl/impl/src.hpp>
#include <boost/beast/src.hpp>
