#pragma once

#include <qvkx/model/kx/data/adapter/adapter.hpp>

namespace qvkx {
class ScriptReply;
}

namespace kx::data::adapter {

struct BRELAdapterProperties : qvkx::Properties {
    QVKX_PROPERTY(BRELClassName, bRELClassName, Attribute<std::u16string>);
};

/// Hands every request to a static method of the script class that it names, and whose name is also its own.
///
///     getSupportedExtensions, getSupportedEntityClasses   ()                     -> cell array of texts
///     isReadable, isWritable, isEmpty    (path, diagnostic)                      -> truth value, diagnostic
///     find                               (path, kind names, diagnostic)          -> records, diagnostic
///     read                               (path, id, diagnostic)                  -> element, diagnostic
///     update                             (path, id, element, diagnostic)         -> diagnostic
///     create                             (path, element, diagnostic)             -> id, diagnostic
///     discard                            (path, id, diagnostic)                  -> diagnostic
///     save                               (path, records, diagnostic)             -> diagnostic
///     getCheckSum                        (path)                                  -> text
///     getExternalSources                 (path)                                  -> cell array of texts
///
/// Records are an array of "kxid.DiscoveredEntityInfo". The diagnostic (see `qvkx::DiagnosticStruct`) goes in
/// with the caller's `status`, and what comes back replaces both `status` and `diagnosticMsg`. What a method
/// throws passes through, and an output of the wrong form raises `WrongScriptOutput` or
/// `MissingScriptOutput`. Without asking the class, `isReady` answers true and `anySupported` false.
class BRELAdapter : public qvkx::Element<BRELAdapter, BRELAdapterProperties, Adapter> {
public:
    class Impl;
};

class BRELAdapter::Impl : public qvkx::ElementBody<BRELAdapter> {
public:
    std::u16string getName() const override;
    Texts getSupportedExtensions() const override;
    bool anySupported(const EntityKinds&) const override { return false; }
    bool isReady(const Resource&) const override { return true; }
    bool isURIReady(const std::u16string&) const override { return true; }
    AdapterType getType() const override;
    Adapter createCopy() const override;

    /// A new object of the script class.
    virtual qvkx::host::ArrayPtr getPELKORObjectInVqArray() const;

    static constexpr auto description() {
        using namespace qvkx;
        // clang-format off
        return describe<BRELAdapter>("9a37a458-0465-3435-b53d-a2b8dde1083e",
            operation<&Impl::getPELKORObjectInVqArray>("getPELKORObjectInVqArray"));
        // clang-format on
    }

private:
    Texts doGetSupportedEntityKinds() const override;
    bool doIsReadable(const Request& request) const override;
    bool doIsWritable(const Request& request) const override;
    Records doFind(const Request& request, const Texts& kinds) const override;
    ModelElement doRead(const Request& request, const std::u16string& id) const override;
    void doUpdate(const Request& request, const std::u16string& id,
                  const ModelElement& object) const override;
    std::u16string doCreate(const Request& request, const ModelElement& object) const override;
    void doDiscard(const Request& request, const std::u16string& id) const override;
    void doSave(const Request& request, const Entities& entities) const override;
    bool doIsEmpty(const Request& request) const override;
    std::u16string doGetCheckSum(const std::u16string& path) const override;
    Texts doGetExternalSources(const std::u16string& path) const override;

    qvkx::ScriptReply call(std::string_view method, const auto&... inputs) const;

    /// A call with the request's path before the inputs and its diagnostic after them. It reports the
    /// diagnostic that comes back after the method's `results` other outputs.
    template <std::size_t results>
    qvkx::ScriptReply ask(std::string_view method, const Request& request, const auto&... inputs) const;
};

} // namespace kx::data::adapter
