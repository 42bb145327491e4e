#pragma once

#include <qvkx/model/kx/data/adapter/adapter_config.hpp>
#include <qvkx/model/kx/data/adapter/adapter_error.hpp>
#include <qvkx/model/kx/data/adapter/change_report.hpp>
#include <qvkx/model/kx/data/adapter/condition_control_change_report.hpp>
#include <qvkx/model/kx/data/adapter/data_container.hpp>
#include <qvkx/model/pattern/element.hpp>

#include <vector>

namespace kx::data::adapter {

/// The way in: registers adapters, and opens, reads and writes sources through them.
///
/// A source is a URI (see `kxid::broker::URIOperations`), whose path ends at the first "#" or "&". Its
/// extension, whatever its case, and the section, exactly, choose the compiled adapter.
///
/// While none is open, requests fall back to the older adapters (see `AdapterManager`), which need no
/// opening. Those are chosen by the source's tag or exact extension, and their name is their section. So a
/// source can be readable although `openSource` answers false.
///
/// Nothing here is synchronised. An adapter's exception reaches the caller. An empty or dead container or
/// model raises "InvalidValue".
class AdapterManagerV2 : public qvkx::Element<AdapterManagerV2> {
public:
    class Impl;

    /// @name Registration
    /// @{

    /// Shares the object, as the prototype of its instances. False if it is null or an adapter of either
    /// generation has its name.
    static bool registerCPPAdapter(const CPPAdapterV2Ptr& adapter);

    /// Registers a `GenericValueSrcAdapter` for the script class, under the name that its object gives. False
    /// if there is no such class or the name is taken. What the class's constructor throws passes through.
    /// Reading and writing through it need `PKInitialize_kx_data_adapter`.
    static bool registerValueSrcAdapter(const std::u16string& adapterClassName);

    /// False if no compiled adapter has the name. Sources that it has open stay open.
    static bool unregisterAdapterByName(const std::u16string& adapterName);

    /// The extension comes with its leading ".". Case does not matter.
    static bool isExtensionRegistered(const std::u16string& extension);

    /// Of both generations, sorted by UTF-16 code unit.
    static std::vector<std::u16string> getAllRegisteredAdapterNames();
    /// @}

    /// @name Questions about a source, which need not be open
    /// @{

    /// Whether a compiled adapter for its extension finds it valid; without any, whether its path exists.
    static bool doesSourceExist(const std::u16string& source);

    static bool hasReadingAdapters(const std::u16string& source);
    static bool hasWritingAdapters(const std::u16string& source);

    /// A new element in `tmpModel` for each older adapter that can read the source, and then for each
    /// compiled adapter of its extension. An exception leaves none behind.
    static std::vector<AdapterConfig> getAdapterConfig(const std::u16string& source,
                                                       const rz::zero::Model& tmpModel);
    /// @}

    /// @name Opening and closing
    /// An open source is known by the key "source::section", in which nothing is escaped. Opening is not
    /// counted, and `observer` is not used.
    /// @{

    /// Makes an instance of the section's compiled adapter and answers what its `open` does; false if there
    /// is no such adapter. Until one has opened, the first that failed to serves the requests. Once one has,
    /// this answers true and makes none, even after the adapter is unregistered. An instance that a caller
    /// added to the cache serves every pair with its key, which this then counts as open. Another source and
    /// section can share the key ("a::b" with "c", "a" with "b::c"): while the cache holds an instance that
    /// this made for them, this answers false and makes none, and no request for this pair reaches it.
    static bool openSource(const std::u16string& source, const std::u16string& section,
                           const boost::uuids::uuid& observer = {});

    /// Both let go of an instance without calling its `close`: `closeSource` of the one that serves the pair,
    /// as `openSource` says, and `closeAdapterbyNamesWithSection` of whatever holds the key. False if there
    /// was none.
    static bool closeSource(const std::u16string& source, const std::u16string& section,
                            const boost::uuids::uuid& observer = {});
    static bool closeAdapterbyNamesWithSection(const std::u16string& adapterNameAndSection);

    /// The keys of the open sources, sorted.
    static std::vector<std::u16string> getAllOpenedAdapterNamesWithSection();
    /// @}

    /// @name Requests
    /// The outcome is a new element in `tmpModel`, for the caller to destroy; an exception leaves it there.
    /// It holds what the adapter reported, whatever the adapter returned, or `Unsupported` if none serves the
    /// source. A read that reaches an adapter gives the container the workspace that it needs and lacks,
    /// even if it then fails: do not write back what a failed read has left.
    /// @{

    /// Reads into the container's `DataCache` and `MetaDataCache`. Success renews its `ConditionControls`.
    /// An older adapter has no metadata, and empties the workspace and the controls even when it fails.
    static AdapterError getData(const std::u16string& source, const std::u16string& section,
                                const DataContainer& cache, const std::u16string& prevChecksum,
                                const rz::zero::Model& tmpModel);

    /// Reads into the container's `ConditionalCache`. Older adapters cannot.
    static AdapterError getConditionalData(const std::u16string& source, const std::u16string& section,
                                           const DataContainer& cache,
                                           const ConditionControlChangeReport& cccr,
                                           const std::u16string& prevChecksum,
                                           const rz::zero::Model& tmpModel);

    /// Writes what the container holds. Without a `DataCache` it reports `GenericFailure` and writes nothing.
    static AdapterError writeData(const std::u16string& source, const std::u16string& section,
                                  const DataContainer& cache, const ChangeReport& diff,
                                  const rz::zero::Model& tmpModel);

    /// Both are empty if no adapter serves the source.
    static std::u16string getChecksum(const std::u16string& source, const std::u16string& section);
    static std::vector<std::u16string> getExternalSources(const std::u16string& source,
                                                          const std::u16string& section);
    /// @}
};

class AdapterManagerV2::Impl : public qvkx::ElementBody<AdapterManagerV2> {
public:
    static constexpr auto description() {
        using namespace qvkx;
        // clang-format off
        return describe<AdapterManagerV2>("981781a1-0147-3caf-a75c-9f4402052aa6",
            operation<&registerCPPAdapter>("registerCPPAdapter", "adapter"),
            operation<&unregisterAdapterByName>("unregisterAdapterByName", "adapterName"),
            operation<&registerValueSrcAdapter>("registerValueSrcAdapter", "adapterClassName"),
            operation<&isExtensionRegistered>("isExtensionRegistered", "extension"),
            operation<&getAllRegisteredAdapterNames>("getAllRegisteredAdapterNames"),
            operation<&getAllOpenedAdapterNamesWithSection>("getAllOpenedAdapterNamesWithSection"),
            operation<&closeAdapterbyNamesWithSection>(
                "closeAdapterbyNamesWithSection", "adapterNameAndSection"),
            operation<&doesSourceExist>("doesSourceExist", "source"),
            operation<&hasReadingAdapters>("hasReadingAdapters", "source"),
            operation<&hasWritingAdapters>("hasWritingAdapters", "source"),
            operation<&getAdapterConfig>("getAdapterConfig", "source", "tmpModel"),
            operation<&openSource>("openSource", "source", "section", "observer"),
            operation<&getChecksum>("getChecksum", "source", "section"),
            operation<&getExternalSources>("getExternalSources", "source", "section"),
            operation<&getData>("getData", "source", "section", "cache", "prevChecksum", "tmpModel"),
            operation<&getConditionalData>(
                "getConditionalData", "source", "section", "cache", "cccr", "prevChecksum", "tmpModel"),
            operation<&writeData>("writeData", "source", "section", "cache", "diff", "tmpModel"),
            operation<&closeSource>("closeSource", "source", "section", "observer"));
        // clang-format on
    }
};

} // namespace kx::data::adapter
