#include <qvkx/model/kx/data/adapter/data_container.hpp>

#include <qvkx_host/values/workspace.hpp>

namespace kx::data::adapter {

void DataContainer::Impl::destroyContainer() {
    // The setters come first: they can refuse, and emptying a workspace cannot be undone.
    const WorkspacePtr workspaces[] = {getDataCache(), getConditionalCache()};
    setDataCache({});
    setConditionalCache({});
    for (const WorkspacePtr& workspace : workspaces)
        if (workspace)
            inClearArraysInDesiredWS(workspace.get());
}

} // namespace kx::data::adapter
