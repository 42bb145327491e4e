#pragma once

#include <qvkx_host/values/fwd.hpp>

#include <boost/smart_ptr/shared_ptr.hpp>

#include <memory>

class CPPAdapterV2;
class DictionaryAdapter;

namespace kx::data::adapter {

// Shared owners, which the metamodel treats as plain values: they compare by identity, and are never written
// out. What they point to goes with the last of them, which can be the old value of an open transaction.

using CPPAdapterV2Ptr = std::shared_ptr<CPPAdapterV2>;
using DictAdapterPtr = std::shared_ptr<DictionaryAdapter>;
using WorkspacePtr = boost::shared_ptr<inWorkSpace_tag>;

} // namespace kx::data::adapter
