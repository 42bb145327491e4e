#pragma once

// Everything that a client of the library uses, the host layer included.

#include <qvkx_host/host.hpp>

#include <qvkx/framework/messages.hpp>
