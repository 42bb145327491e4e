#pragma once

#include <qvkx_host/values/array_ref.hpp>

#include <boost/smart_ptr/shared_ptr.hpp>

#include <cstddef>
#include <string>
#include <string_view>

/// \file
/// A workspace is a set of variables, each a UTF-8 name and an array that it owns. It is not synchronised. A
/// null workspace raises `PELKOR::values::NoWorkspace`.

/// An empty workspace. The size is only a hint: a workspace grows as needed.
boost::shared_ptr<inWorkSpace_tag> inCreateWorkspace(int size);

/// Sets the variable to a copy of the value, which must not be null. A failure leaves the workspace as it
/// was.
void inAssignInDesiredWS(const vqArray* value, std::string_view name, inWorkSpace_tag* workspace);

/// Empty when there is no such variable. The reference keeps its value whatever becomes of the variable.
qvkx::host::ArrayRef inGetValueFromWorkspace(const inWorkSpace_tag* workspace, std::string_view name);

std::size_t inGetNumberOfVariables(const inWorkSpace_tag* workspace);

/// Removes every variable.
void inClearArraysInDesiredWS(inWorkSpace_tag* workspace);

/// Visits the variables in the order of their first assignment. The workspace must outlive the iterator, but
/// may change under it.
class WorkSpaceIterator {
public:
    /// The flags have no effect, as every variable is an ordinary one.
    explicit WorkSpaceIterator(const inWorkSpace_tag* workspace, bool = false, bool = false, bool = true);

    /// False, with both arguments unchanged, once every variable has been given.
    bool get_next_variable(qvkx::host::ArrayRef& value, std::string& name);

private:
    const inWorkSpace_tag* m_workspace;
    std::size_t m_next = 0;
};
