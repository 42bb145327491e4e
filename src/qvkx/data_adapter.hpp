#pragma once

/// \file
/// Everything that a client of the library uses, the host layer included. A header that this one does not
/// reach is the library's own.
///
/// Callers start at `AdapterManagerV2`, and authors of adapters at `CPPAdapterV2`. Unless a header says
/// otherwise:
///
/// - An element belongs to its model, and an operation that takes a model makes its results there.
/// - An `ArrayPtr` is given away. A plain pointer is lent: for the call if it is an argument.
/// - Nothing is locked. Use the managers, and each model, from one thread at a time.
/// - What is wrong with a source comes back in an `AdapterError`. What is wrong with a call is thrown, and
///   "raises" names the message of that exception.

#include <qvkx/adapter/current/cpp_adapter_v2.hpp>
#include <qvkx/adapter/older/dictionary_adapter.hpp>
#include <qvkx/adapter/script/diagnostic_struct.hpp>
#include <qvkx/adapter/script/discovered_entity_info_class.hpp>
#include <qvkx/adapter/script/generic_value_src_adapter.hpp>
#include <qvkx/adapter/testing/test_v2_adapter.hpp>
#include <qvkx/bindings/entry_points.hpp>
#include <qvkx/collections/element_map.hpp>
#include <qvkx/collections/element_multimap.hpp>
#include <qvkx/collections/element_sequence.hpp>
#include <qvkx/collections/primitive_sequence.hpp>
#include <qvkx/collections/primitive_set.hpp>
#include <qvkx/collections/unordered_element_set.hpp>
#include <qvkx/framework/messages.hpp>
#include <qvkx/metamodel/meta_package.hpp>
#include <qvkx/model/kx/data/adapter/classes.hpp>
#include <qvkx/model/kxid/broker/classes.hpp>
#include <qvkx/model/kxid/classes.hpp>

#include <qvkx_host/host.hpp>
