#pragma once

#include <qvkx/model/kx/data/adapter/meta_data_entry.hpp>
#include <qvkx/model/kx/data/adapter/primitive_types.hpp>
#include <qvkx/model/pattern/element.hpp>
#include <qvkx/model/pattern/kinds/collection_kinds.hpp>

namespace kx::data::adapter {

struct DataContainerProperties : qvkx::Properties {
    QVKX_PROPERTY(DataCache, dataCache, Attribute<WorkspacePtr>);
    QVKX_PROPERTY(ConditionalCache, conditionalCache, Attribute<WorkspacePtr>);
    QVKX_PROPERTY(ConditionControls, conditionControls, TextSequence);
    QVKX_PROPERTY(DataModel, dataModel, Attribute<rz::zero::Model>);
    QVKX_PROPERTY(MetaDataCache, metaDataCache, ChildMultimap<MetaDataEntry>);
};

/// What requests read into and write from. It shares its workspaces, whose variables no transaction restores.
/// It also holds its `DataModel`: a model that is the data model of one of its own containers lives until it
/// is destroyed.
class DataContainer : public qvkx::Element<DataContainer, DataContainerProperties> {
public:
    class Impl;

    /// What the library gives `inCreateWorkspace` when it makes a workspace for a container.
    static constexpr int initialWorkspaceSize = 100;
};

class DataContainer::Impl : public qvkx::ElementBody<DataContainer> {
public:
    /// Empties both workspaces, for every holder, and lets go of them. The element itself lives on.
    virtual void destroyContainer();

    static constexpr auto description() {
        using namespace qvkx;
        // clang-format off
        return describe<DataContainer>("6f83e3c2-2ec8-3dac-b01c-8bc21d7673bd",
            operation<&Impl::destroyContainer>("destroyContainer")).hidden();
        // clang-format on
    }
};

} // namespace kx::data::adapter
