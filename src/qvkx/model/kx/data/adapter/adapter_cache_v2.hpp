#pragma once

#include <qvkx/model/kx/data/adapter/cpp_adapter_v2_entry.hpp>
#include <qvkx/model/pattern/element.hpp>
#include <qvkx/model/pattern/kinds/collection_kinds.hpp>

#include <functional>
#include <optional>
#include <vector>

namespace kx::data::adapter {

struct AdapterCacheV2Properties : qvkx::Properties {
    QVKX_PROPERTY(CPPCache, cPPCache, ChildMap<CPPAdapterV2Entry>, NonPublic);
};

/// The compiled adapters that are open on a source. Most callers want `AdapterManagerV2` instead. It is not
/// synchronised.
///
/// An entry that `open` made serves only the source and section that it was opened for, and keeps its key
/// from every other pair; one that it did not make, such as one added with `addCPPAdapterToCache`, serves
/// every pair whose key is its key.
///
/// Destroying it closes and releases each adapter, in key order. A `close` that throws does not stop the
/// others: the first exception passes on at the end, and the cache lives on, empty.
class AdapterCacheV2 : public qvkx::Element<AdapterCacheV2, AdapterCacheV2Properties> {
public:
    class Impl;

    /// The cache of the process. One that has been destroyed is replaced by an empty one.
    static AdapterCacheV2 getInstance();

    /// The key of an open source: "source::section". Nothing is escaped, so two pairs can share a key.
    static std::u16string qualifierOf(std::u16string_view source, std::u16string_view section);
};

class AdapterCacheV2::Impl : public qvkx::ElementBody<AdapterCacheV2> {
public:
    /// Shares the object. False, with nothing changed, if it is null or the key is taken.
    virtual bool addCPPAdapterToCache(const CPPAdapterV2Ptr& adapter, const std::u16string& adapterQualifier);

    /// Lets go of the adapter without calling its `close`. False if the key is free.
    virtual bool removeCPPAdapterFromCache(const std::u16string& adapterQualifier);

    /// Null if the key is free.
    virtual CPPAdapterV2Ptr getCPPAdapter(const std::u16string& adapterQualifier) const;

    /// In key order.
    virtual std::vector<std::u16string> getAllAdapterQualifiers() const;

    /// Gives a new instance of the section's adapter, or null if there is none.
    using MakeInstance = std::function<CPPAdapterV2Ptr()>;

    /// Opens the source for the section with an instance from `make`, unless the source is open for it or
    /// their key is held for another pair; see `AdapterManagerV2::openSource`.
    bool open(const std::u16string& source, const std::u16string& section, const MakeInstance& make);

    /// The instance that serves the source for the section; null if there is none.
    CPPAdapterV2Ptr findOpen(const std::u16string& source, const std::u16string& section) const;

    /// Lets go of that instance, as `removeCPPAdapterFromCache` does. False if there is none.
    bool close(const std::u16string& source, const std::u16string& section);

    static constexpr auto description() {
        using namespace qvkx;
        // clang-format off
        return describe<AdapterCacheV2>("1666e708-be9d-3822-9639-c6613b8620e5",
            operation<&Impl::addCPPAdapterToCache>("addCPPAdapterToCache", "adapter", "adapterQualifier"),
            operation<&Impl::removeCPPAdapterFromCache>("removeCPPAdapterFromCache", "adapterQualifier"),
            operation<&Impl::getCPPAdapter>("getCPPAdapter", "adapterQualifier"),
            operation<&Impl::getAllAdapterQualifiers>("getAllAdapterQualifiers"),
            operation<&getInstance>("getInstance")).hidden();
        // clang-format on
    }

private:
    void aboutToDestroy() override;

    /// The entry that serves the pair: one opened for exactly this pair, or one under their key that `open`
    /// did not make. Empty if their key is free or held for another pair.
    CPPAdapterV2Entry entryFor(const std::u16string& source, const std::u16string& section) const;

    /// What `open` answers without making an instance: true if one that opened, or one that `open` did not
    /// make, serves the pair; false if their key is held otherwise. None if the key is free, or held for this
    /// pair by a failed open.
    std::optional<bool> settledOpening(const std::u16string& source, const std::u16string& section) const;
};

} // namespace kx::data::adapter
