#pragma once

#include <qvkx/model/kx/data/adapter/adapter.hpp>
#include <qvkx/model/kx/data/adapter/adapter_cache_v2.hpp>
#include <qvkx/model/kx/data/adapter/adapter_config.hpp>
#include <qvkx/model/kx/data/adapter/adapter_error.hpp>
#include <qvkx/model/kx/data/adapter/adapter_manager.hpp>
#include <qvkx/model/kx/data/adapter/adapter_manager_v2.hpp>
#include <qvkx/model/kx/data/adapter/adapter_registry.hpp>
#include <qvkx/model/kx/data/adapter/adapter_registry_entry.hpp>
#include <qvkx/model/kx/data/adapter/adapter_registry_v2.hpp>
#include <qvkx/model/kx/data/adapter/brel_adapter.hpp>
#include <qvkx/model/kx/data/adapter/change_report.hpp>
#include <qvkx/model/kx/data/adapter/change_tuple.hpp>
#include <qvkx/model/kx/data/adapter/condition_control_change_entry.hpp>
#include <qvkx/model/kx/data/adapter/condition_control_change_report.hpp>
#include <qvkx/model/kx/data/adapter/cpp_adapter.hpp>
#include <qvkx/model/kx/data/adapter/cpp_adapter_v2_entry.hpp>
#include <qvkx/model/kx/data/adapter/data_container.hpp>
#include <qvkx/model/kx/data/adapter/meta_data_entry.hpp>
#include <qvkx/model/kx/data/adapter/test_cache_manager.hpp>
#include <qvkx/model/kx/data/adapter/test_source_workspace_pair.hpp>

namespace kx::data::adapter {

/// The package's types, in the order of the metamodel.
using Classes =
    qvkx::TypeList<Adapter, AdapterCacheV2, AdapterConfig, AdapterError, AdapterManager, AdapterManagerV2,
                   AdapterRegistry, AdapterRegistryEntry, AdapterRegistryV2, CPPAdapter, CPPAdapterV2Entry,
                   ChangeReport, ChangeTuple, ConditionControlChangeEntry, ConditionControlChangeReport,
                   DataContainer, BRELAdapter, MetaDataEntry, TestCacheManager, TestSourceWorkspacePair>;
using Enumerations = qvkx::TypeList<AdapterDiagnostic, AdapterType, ChangeType>;

} // namespace kx::data::adapter
