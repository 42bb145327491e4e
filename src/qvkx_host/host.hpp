#pragma once

/// \file
/// Every public header of the host layer. Each group includes only from those before it.

#include <qvkx_host/support/exception.hpp>
#include <qvkx_host/support/filesystem.hpp>
#include <qvkx_host/support/message.hpp>
#include <qvkx_host/support/regex.hpp>
#include <qvkx_host/support/script_messages.hpp>
#include <qvkx_host/support/shutdown.hpp>
#include <qvkx_host/support/text.hpp>

#include <qvkx_host/values/array.hpp>
#include <qvkx_host/values/array_ref.hpp>
#include <qvkx_host/values/container_array.hpp>
#include <qvkx_host/values/diagnostic.hpp>
#include <qvkx_host/values/fwd.hpp>
#include <qvkx_host/values/messages.hpp>
#include <qvkx_host/values/numeric_array.hpp>
#include <qvkx_host/values/object_array.hpp>
#include <qvkx_host/values/text_array.hpp>
#include <qvkx_host/values/workspace.hpp>

#include <qvkx_host/model/builder.hpp>
#include <qvkx_host/model/collections/generic_views.hpp>
#include <qvkx_host/model/collections/owned_collection.hpp>
#include <qvkx_host/model/collections/primitive_collection.hpp>
#include <qvkx_host/model/collections/reference_collection.hpp>
#include <qvkx_host/model/element_index.hpp>
#include <qvkx_host/model/fwd.hpp>
#include <qvkx_host/model/handle.hpp>
#include <qvkx_host/model/hash.hpp>
#include <qvkx_host/model/journal.hpp>
#include <qvkx_host/model/messages.hpp>
#include <qvkx_host/model/meta/members.hpp>
#include <qvkx_host/model/meta/meta_package.hpp>
#include <qvkx_host/model/meta/named_element.hpp>
#include <qvkx_host/model/meta/registry.hpp>
#include <qvkx_host/model/meta/serializer.hpp>
#include <qvkx_host/model/meta/types.hpp>
#include <qvkx_host/model/model.hpp>
#include <qvkx_host/model/model_element.hpp>
#include <qvkx_host/model/proxy_id.hpp>
#include <qvkx_host/model/query.hpp>
#include <qvkx_host/model/storage.hpp>
#include <qvkx_host/model/transaction.hpp>
#include <qvkx_host/model/typed_value.hpp>
#include <qvkx_host/model/uuid.hpp>
#include <qvkx_host/model/value.hpp>

#include <qvkx_host/script/call.hpp>
#include <qvkx_host/script/class.hpp>
#include <qvkx_host/script/collections.hpp>
#include <qvkx_host/script/conversion.hpp>
#include <qvkx_host/script/elements.hpp>
#include <qvkx_host/script/enumeration.hpp>
#include <qvkx_host/script/initial_values.hpp>
#include <qvkx_host/script/marshaler.hpp>
#include <qvkx_host/script/marshaler_registry.hpp>
#include <qvkx_host/script/messages.hpp>
#include <qvkx_host/script/method.hpp>
#include <qvkx_host/script/object.hpp>
#include <qvkx_host/script/package.hpp>
#include <qvkx_host/script/type_repository.hpp>
#include <qvkx_host/script/usm_mode.hpp>
