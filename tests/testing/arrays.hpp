#pragma once

#include <qvkx_host/values/container_array.hpp>
#include <qvkx_host/values/numeric_array.hpp>
#include <qvkx_host/values/text_array.hpp>
#include <qvkx_host/values/workspace.hpp>

#include <string>
#include <vector>

namespace qvkx::test {

/// The names of the variables, in the workspace's order.
inline std::vector<std::string> variableNames(const inWorkSpace_tag* workspace) {
    std::vector<std::string> names;
    host::ArrayRef value;
    std::string name;
    for (WorkSpaceIterator variables(workspace); variables.get_next_variable(value, name);)
        names.push_back(name);
    return names;
}

} // namespace qvkx::test
