#pragma once

// Everything that a client of the host layer uses.

#include <qvkx_host/support/exception.hpp>
#include <qvkx_host/support/message.hpp>
#include <qvkx_host/support/model_messages.hpp>
#include <qvkx_host/support/script_messages.hpp>
#include <qvkx_host/support/text.hpp>

#include <qvkx_host/values/fwd.hpp>
