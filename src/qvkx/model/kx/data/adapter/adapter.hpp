#pragma once

#include <qvkx/model/kx/data/adapter/enumerations.hpp>
#include <qvkx/model/kxid/broker/resource.hpp>
#include <qvkx/model/kxid/discovered_entity.hpp>

#include <vector>

class DiscoveredEntityInfo;

namespace kx::data::adapter {

/// An adapter of the older kind, as the registry holds it: a `CPPAdapter` or a `BRELAdapter`.
class Adapter : public qvkx::Element<Adapter> {
public:
    class Impl;
    static constexpr bool isAbstract = true;
};

/// Each request comes in two forms, for a `Resource` and for a URI. Both cut the source down to its bare path
/// and call the same `do...` member, which is all that a subclass writes.
///
/// `status` and `diagnosticMsg` are written only by an adapter that has something to report. What an adapter
/// throws passes through. An empty or dead resource, kind or model raises "InvalidValue".
class Adapter::Impl : public qvkx::ElementBody<Adapter> {
public:
    using Model = rz::zero::Model;
    using ModelElement = rz::zero::ModelElement;
    using Resource = kxid::broker::Resource;
    using EntityKinds = std::vector<kxid::broker::EntityKind>;
    using Entities = std::vector<kxid::DiscoveredEntity>;
    using Texts = std::vector<std::u16string>;

    /// Also the section that a request must name.
    virtual std::u16string getName() const = 0;

    /// The resource kinds: extensions with their dot, and tags.
    virtual Texts getSupportedExtensions() const = 0;

    /// The registry's own elements, in the adapter's order. A kind that the registry lacks is left out.
    EntityKinds getSupportedEntityKinds() const;
    virtual bool anySupported(const EntityKinds& kinds) const = 0;
    virtual AdapterType getType() const = 0;

    /// A second element of this one's model, for the same compiled adapter or script class.
    virtual Adapter createCopy() const = 0;

    /// @name Requests for a resource
    /// @{
    bool isReadable(const Resource& source, AdapterDiagnostic* status, std::u16string* diagnosticMsg) const;
    bool isWritable(const Resource& source, AdapterDiagnostic* status, std::u16string* diagnosticMsg) const;
    virtual bool isReady(const Resource& source) const = 0;

    /// New elements of the model, which refer to the adapter's objects and the registry's kinds. One whose
    /// class the registry does not know has no kind. A record without a live element raises "InvalidValue",
    /// and then no entity is left behind.
    Entities find(const Resource& source, const EntityKinds& kinds, AdapterDiagnostic* status,
                  std::u16string* diagnosticMsg, const Model& model) const;
    ModelElement read(const Resource& source, const std::u16string& id, AdapterDiagnostic* status,
                      std::u16string* diagnosticMsg) const;
    void update(const Resource& source, const std::u16string& id, const ModelElement& object,
                AdapterDiagnostic* status, std::u16string* diagnosticMsg) const;

    /// Answers the new entity's identifier.
    std::u16string create(const Resource& source, const ModelElement& object, AdapterDiagnostic* status,
                          std::u16string* diagnosticMsg) const;
    void discard(const Resource& source, const std::u16string& id, AdapterDiagnostic* status,
                 std::u16string* diagnosticMsg) const;
    void save(const Resource& source, const Entities& entities, AdapterDiagnostic* status,
              std::u16string* diagnosticMsg) const;
    bool isEmpty(const Resource& source, AdapterDiagnostic* status, std::u16string* diagnosticMsg) const;
    std::u16string getCheckSum(const Resource& source) const;

    /// New elements of the model.
    std::vector<Resource> getResourceToExternalSources(const Resource& source, const Model& model) const;
    /// @}

    /// @name The same requests for a URI
    /// @{
    bool isURIReadable(const std::u16string& uri, AdapterDiagnostic* status,
                       std::u16string* diagnosticMsg) const;
    bool isURIWritable(const std::u16string& uri, AdapterDiagnostic* status,
                       std::u16string* diagnosticMsg) const;
    virtual bool isURIReady(const std::u16string& uri) const = 0;
    Entities findURI(const std::u16string& uri, const EntityKinds& kinds, AdapterDiagnostic* status,
                     std::u16string* diagnosticMsg, const Model& model) const;
    ModelElement readURI(const std::u16string& uri, const std::u16string& id, AdapterDiagnostic* status,
                         std::u16string* diagnosticMsg) const;
    void updateURI(const std::u16string& uri, const std::u16string& id, const ModelElement& object,
                   AdapterDiagnostic* status, std::u16string* diagnosticMsg) const;
    std::u16string createURI(const std::u16string& uri, const ModelElement& object, AdapterDiagnostic* status,
                             std::u16string* diagnosticMsg) const;
    void discardURI(const std::u16string& uri, const std::u16string& id, AdapterDiagnostic* status,
                    std::u16string* diagnosticMsg) const;
    void saveURI(const std::u16string& uri, const Entities& entities, AdapterDiagnostic* status,
                 std::u16string* diagnosticMsg) const;
    bool isEmptyURI(const std::u16string& uri, AdapterDiagnostic* status,
                    std::u16string* diagnosticMsg) const;
    std::u16string getCheckSumURI(const std::u16string& uri) const;
    Texts getURIToExternalSources(const std::u16string& uri) const;
    /// @}

    static constexpr auto description() {
        using namespace qvkx;
        // clang-format off
        return describe<Adapter>("25a4122e-abb2-3103-9556-7ef6232ebfa0",
            operation<&Impl::getName>("getName"),
            operation<&Impl::getSupportedExtensions>("getSupportedExtensions"),
            operation<&Impl::getSupportedEntityKinds>("getSupportedEntityKinds"),
            operation<&Impl::anySupported>("anySupported", "EntKinds"),
            operation<&Impl::isReadable>("isReadable", "source", "status", "diagnosticMsg"),
            operation<&Impl::isWritable>("isWritable", "source", "status", "diagnosticMsg"),
            operation<&Impl::isReady>("isReady", "source"),
            operation<&Impl::find>("find", "source", "EntKinds", "status", "diagnosticMsg", "_model"),
            operation<&Impl::read>("read", "source", "id", "status", "diagnosticMsg"),
            operation<&Impl::update>("update", "source", "id", "EntityObject", "status", "diagnosticMsg"),
            operation<&Impl::create>("create", "source", "EntityObject", "status", "diagnosticMsg"),
            operation<&Impl::discard>("discard", "source", "id", "status", "diagnosticMsg"),
            operation<&Impl::save>("save", "source", "stuff", "status", "diagnosticMsg"),
            operation<&Impl::isEmpty>("isEmpty", "source", "status", "diagnosticMsg"),
            operation<&Impl::getCheckSum>("getCheckSum", "source"),
            operation<&Impl::getResourceToExternalSources>(
                "getResourceToExternalSources", "source", "_model"),
            operation<&Impl::isURIReadable>("isURIReadable", "uri", "status", "diagnosticMsg"),
            operation<&Impl::isURIWritable>("isURIWritable", "uri", "status", "diagnosticMsg"),
            operation<&Impl::isURIReady>("isURIReady", "uri"),
            operation<&Impl::findURI>("findURI", "uri", "EntKinds", "status", "diagnosticMsg", "_model"),
            operation<&Impl::readURI>("readURI", "uri", "id", "status", "diagnosticMsg"),
            operation<&Impl::updateURI>("updateURI", "uri", "id", "EntityObject", "status", "diagnosticMsg"),
            operation<&Impl::createURI>("createURI", "uri", "EntityObject", "status", "diagnosticMsg"),
            operation<&Impl::discardURI>("discardURI", "uri", "id", "status", "diagnosticMsg"),
            operation<&Impl::saveURI>("saveURI", "uri", "stuff", "status", "diagnosticMsg"),
            operation<&Impl::isEmptyURI>("isEmptyURI", "uri", "status", "diagnosticMsg"),
            operation<&Impl::getCheckSumURI>("getCheckSumURI", "uri"),
            operation<&Impl::getURIToExternalSources>("getURIToExternalSources", "source"),
            operation<&Impl::getType>("getType"));
        // clang-format on
    }

protected:
    /// One request as a subclass sees it: the source's bare path, and where to report. The two pointers are
    /// the caller's, and may be null.
    struct Request {
        std::u16string path;
        AdapterDiagnostic* status;
        std::u16string* diagnosticMsg;
    };
    using Records = std::vector<DiscoveredEntityInfo>;

    /// What an adapter is told of a source, and of kinds.
    static std::u16string pathOf(const Resource& source);
    static std::u16string pathOf(const std::u16string& uri);
    static Texts namesOf(const EntityKinds& kinds);

    virtual Texts doGetSupportedEntityKinds() const = 0;
    virtual bool doIsReadable(const Request& request) const = 0;
    virtual bool doIsWritable(const Request& request) const = 0;
    virtual Records doFind(const Request& request, const Texts& kinds) const = 0;
    virtual ModelElement doRead(const Request& request, const std::u16string& id) const = 0;
    virtual void doUpdate(const Request& request, const std::u16string& id,
                          const ModelElement& object) const = 0;
    virtual std::u16string doCreate(const Request& request, const ModelElement& object) const = 0;
    virtual void doDiscard(const Request& request, const std::u16string& id) const = 0;
    virtual void doSave(const Request& request, const Entities& entities) const = 0;
    virtual bool doIsEmpty(const Request& request) const = 0;
    virtual std::u16string doGetCheckSum(const std::u16string& path) const = 0;
    virtual Texts doGetExternalSources(const std::u16string& path) const = 0;
};

} // namespace kx::data::adapter
