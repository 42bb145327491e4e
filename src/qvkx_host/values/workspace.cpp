#include <qvkx_host/values/workspace.hpp>

#include <qvkx_host/values/internal/array_data.hpp>
#include <qvkx_host/values/messages.hpp>

#include <boost/multi_index/hashed_index.hpp>
#include <boost/multi_index/member.hpp>
#include <boost/multi_index/random_access_index.hpp>
#include <boost/multi_index_container.hpp>
#include <boost/smart_ptr/make_shared_object.hpp>

#include <functional>

using qvkx::host::ArrayRef;
using rz::zero::reportException;
namespace mi = boost::multi_index;

struct inWorkSpace_tag {
    struct Variable {
        std::string name;
        mutable ArrayRef value; // no part of the key
    };
    using ByName = mi::hashed_unique<mi::member<Variable, std::string, &Variable::name>,
                                     std::hash<std::string_view>, std::equal_to<>>;

    const Variable* find(std::string_view name) const {
        const auto& byName = variables.get<1>();
        const auto found = byName.find(name);
        return found != byName.end() ? &*found : nullptr;
    }

    boost::multi_index_container<Variable, mi::indexed_by<mi::random_access<>, ByName>> variables;
};

namespace {

template <class Workspace>
Workspace& checked(Workspace* workspace) {
    if (!workspace)
        reportException(PELKOR::values::NoWorkspace());
    return *workspace;
}

} // namespace

boost::shared_ptr<inWorkSpace_tag> inCreateWorkspace(int) {
    return boost::make_shared<inWorkSpace_tag>();
}

void inAssignInDesiredWS(const vqArray* value, std::string_view name, inWorkSpace_tag* workspace) {
    if (!value)
        reportException(PELKOR::values::NoArray());
    ArrayRef copy = qvkx::host::detail::share(vqCreateSharedDataCopy(value));
    if (const auto* variable = checked(workspace).find(name))
        variable->value.swap(copy);
    else
        workspace->variables.push_back({std::string(name), std::move(copy)});
}

ArrayRef inGetValueFromWorkspace(const inWorkSpace_tag* workspace, std::string_view name) {
    const auto* variable = checked(workspace).find(name);
    return variable ? variable->value : nullptr;
}

std::size_t inGetNumberOfVariables(const inWorkSpace_tag* workspace) {
    return checked(workspace).variables.size();
}

void inClearArraysInDesiredWS(inWorkSpace_tag* workspace) {
    // The values die last: the destructor of an object among them may use the workspace.
    std::vector<ArrayRef> values;
    values.reserve(inGetNumberOfVariables(workspace));
    for (const auto& variable : workspace->variables)
        values.push_back(std::move(variable.value));
    workspace->variables.clear();
}

WorkSpaceIterator::WorkSpaceIterator(const inWorkSpace_tag* workspace, bool, bool, bool)
    : m_workspace(&checked(workspace)) {}

bool WorkSpaceIterator::get_next_variable(ArrayRef& value, std::string& name) {
    if (m_next >= m_workspace->variables.size())
        return false;
    const auto& variable = m_workspace->variables[m_next++];
    name = variable.name;
    value = variable.value;
    return true;
}
