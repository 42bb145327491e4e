#pragma once

#include <qvkx/model/kx/data/adapter/primitive_types.hpp>
#include <qvkx/model/pattern/element.hpp>

#include <cstddef>
#include <optional>

namespace kx::data::adapter {

struct CPPAdapterV2EntryProperties : qvkx::Properties {
    QVKX_PROPERTY(AdapterName, adapterName, MapKey, ReadOnly | Transient);
    QVKX_PROPERTY(Adapter, adapter, Attribute<CPPAdapterV2Ptr>);
};

/// A share in a compiled adapter, under the key by which the registry or the cache knows it.
class CPPAdapterV2Entry : public qvkx::Element<CPPAdapterV2Entry, CPPAdapterV2EntryProperties> {
public:
    class Impl;
};

class CPPAdapterV2Entry::Impl : public qvkx::ElementBody<CPPAdapterV2Entry> {
public:
    /// For a new entry: a map that holds this one already keeps it under its old name.
    virtual void setName(const std::u16string& name);

    static constexpr auto description() {
        using namespace qvkx;
        // clang-format off
        return describe<CPPAdapterV2Entry>("95cd59ec-fb36-3f92-a61c-3e71339e13f8",
            operation<&Impl::setName>("setName", "name")).hidden();
        // clang-format on
    }

private:
    friend class AdapterCacheV2;

    /// In the cache, the length of the source that the entry was opened for. Other pairs can share its key,
    /// and the key and this length tell the source and the section. None if the cache did not make it, and
    /// then the entry serves whatever pair has its key.
    std::optional<std::size_t> m_sourceLength;

    /// Whether the adapter is in the cache without its `open` having succeeded.
    bool m_unopened = false;
};

} // namespace kx::data::adapter
