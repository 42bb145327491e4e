#pragma once

#include <qvkx_host/values/fwd.hpp>

#include <boost/smart_ptr/shared_ptr.hpp>

#include <memory>

class CPPAdapterV2;
class DictionaryAdapter;

namespace kx::data::adapter {

using CPPAdapterV2Ptr = std::shared_ptr<CPPAdapterV2>;
using DictAdapterPtr = std::shared_ptr<DictionaryAdapter>;
using WorkspacePtr = boost::shared_ptr<inWorkSpace_tag>;

} // namespace kx::data::adapter
