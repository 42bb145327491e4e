#pragma once

#include <qvkx/adapter/older/discovered_entity_info.hpp>
#include <qvkx/model/kx/data/adapter/enumerations.hpp>
#include <qvkx/model/kxid/discovered_entity.hpp>

#include <string>
#include <vector>

/// The older interface of compiled adapters; new ones derive from `CPPAdapterV2`. Register one with
/// `AdapterManager::registerCPPAdapter`. That one object serves all sources, and is never opened or closed.
/// The registry can hold it until the process ends, even after its removal, so its code must stay loaded.
///
/// Each `uri` is a bare path, without tag or mark. An operation that fails writes `status` and
/// `diagnosticMsg`, either of which can be null, and one that succeeds leaves them alone. Each runs on the
/// thread that made the request, and what it throws reaches the library's caller.
class DictionaryAdapter {
public:
    using AdapterDiagnostic = kx::data::adapter::AdapterDiagnostic;

    virtual ~DictionaryAdapter();

    /// Also the section that a request must name.
    virtual std::u16string getName() const = 0;

    /// Extensions with their dot, and tags with their "#". Case matters.
    virtual std::vector<std::u16string> getSupportedExtensions() const = 0;

    /// The classes of what `find` can return, such as "kxid.Opaque".
    virtual std::vector<std::u16string> getSupportedEntityKinds() const = 0;

    /// Asked before each request of `AdapterManagerV2`, which drops what they report. So answer true for a
    /// source that is yours but broken, and let `find` or `save` say what is wrong.
    virtual bool isReadable(const std::u16string& uri, AdapterDiagnostic* status,
                            std::u16string* diagnosticMsg) const = 0;
    virtual bool isWritable(const std::u16string& uri, AdapterDiagnostic* status,
                            std::u16string* diagnosticMsg) const = 0;

    /// Records made with `new`, which the caller deletes. Each must hold a live element, which stays the
    /// adapter's: keep its model for as long as the element is to be used. An `Opaque` is read as its value.
    /// An element of any other class, `OpaqueCopy` included, is read as that element.
    virtual std::vector<DiscoveredEntityInfo*> find(const std::u16string& uri,
                                                    const std::vector<std::u16string>& entityKinds,
                                                    AdapterDiagnostic* status,
                                                    std::u16string* diagnosticMsg) const = 0;

    virtual rz::zero::ModelElement read(const std::u16string& uri, const std::u16string& id,
                                        AdapterDiagnostic* status, std::u16string* diagnosticMsg) const = 0;
    virtual void update(const std::u16string& uri, const std::u16string& id,
                        const rz::zero::ModelElement& element, AdapterDiagnostic* status,
                        std::u16string* diagnosticMsg) const = 0;

    /// Writes the whole source; by default it reports Unsupported. The entities of `writeData` have no kind,
    /// and they and their `Opaque` objects die when the request ends: see
    /// `EntityObjectUtils::convertToOpaqueObject` and `cloneToOtherModel`.
    virtual void save(const std::u16string& uri, const std::vector<kxid::DiscoveredEntity>& entities,
                      AdapterDiagnostic* status, std::u16string* diagnosticMsg) const;

    virtual bool isEmpty(const std::u16string& uri, AdapterDiagnostic* status,
                         std::u16string* diagnosticMsg) const = 0;

    /// True by default.
    virtual bool isReady(const std::u16string& uri) const;
    virtual std::u16string getCheckSum(const std::u16string& uri) const = 0;
    virtual std::vector<std::u16string> getURIToExternalSources(const std::u16string& uri) const = 0;

    /// Whether `getSupportedEntityKinds` names one of these.
    bool anySupported(const std::vector<std::u16string>& entityKinds) const;
};
