#include <qvkx/model/kx/data/adapter/brel_adapter.hpp>

#include <qvkx/adapter/script/diagnostic_struct.hpp>
#include <qvkx/adapter/script/discovered_entity_info_class.hpp>
#include <qvkx/adapter/script/script_reply.hpp>
#include <qvkx/framework/require_alive.hpp>

#include <qvkx_host/script/call.hpp>
#include <qvkx_host/script/class.hpp>
#include <qvkx_host/script/conversion.hpp>
#include <qvkx_host/script/elements.hpp>
#include <qvkx_host/support/text.hpp>
#include <qvkx_host/values/text_array.hpp>

namespace kx::data::adapter {

using qvkx::ScriptReply;
using qvkx::host::wrapElement;

ScriptReply BRELAdapter::Impl::call(std::string_view method, const auto&... inputs) const {
    return {brel::COSClass::require(fl::i18n::toUtf8(getBRELClassName())), method, {inputs.get()...}};
}

template <std::size_t results>
ScriptReply BRELAdapter::Impl::ask(std::string_view method, const Request& request,
                                   const auto&... inputs) const {
    const AdapterDiagnostic status = request.status ? *request.status : AdapterDiagnostic::NoDiagnostic;
    ScriptReply reply =
        call(method, vqCreateString_UTF16(request.path), inputs..., qvkx::makeDiagnosticStruct({status}));

    qvkx::DiagnosticStruct outcome = qvkx::readDiagnosticStruct(reply, results);
    if (request.status)
        *request.status = outcome.diagnostic;
    if (request.diagnosticMsg)
        *request.diagnosticMsg = std::move(outcome.message);
    return reply;
}

std::u16string BRELAdapter::Impl::getName() const {
    return getBRELClassName();
}

auto BRELAdapter::Impl::getSupportedExtensions() const -> Texts {
    return call("getSupportedExtensions").textList(0);
}

AdapterType BRELAdapter::Impl::getType() const {
    return AdapterType::BRELAdapter;
}

Adapter BRELAdapter::Impl::createCopy() const {
    return BRELAdapter::Builder(getModel()).setBRELClassName(getBRELClassName()).create();
}

qvkx::host::ArrayPtr BRELAdapter::Impl::getPELKORObjectInVqArray() const {
    return kxsvCallFunction(fl::i18n::toUtf8(getName())).take();
}

auto BRELAdapter::Impl::doGetSupportedEntityKinds() const -> Texts {
    return call("getSupportedEntityClasses").textList(0);
}

bool BRELAdapter::Impl::doIsReadable(const Request& request) const {
    return ask<1>("isReadable", request).firstTruthValue(0);
}

bool BRELAdapter::Impl::doIsWritable(const Request& request) const {
    return ask<1>("isWritable", request).firstTruthValue(0);
}

auto BRELAdapter::Impl::doFind(const Request& request, const Texts& kinds) const -> Records {
    const ScriptReply reply = ask<1>("find", request, qvkx::host::createTextList(kinds));
    std::optional<Records> records = qvkx::unwrapDiscoveredEntityInfos(reply[0]);
    if (!records)
        reply.refuse(0, "an array of 'kxid.DiscoveredEntityInfo'");
    return std::move(*records);
}

auto BRELAdapter::Impl::doRead(const Request& request, const std::u16string& id) const -> ModelElement {
    return ask<1>("read", request, vqCreateString_UTF16(id)).element(0);
}

void BRELAdapter::Impl::doUpdate(const Request& request, const std::u16string& id,
                                 const ModelElement& object) const {
    ask<0>("update", request, vqCreateString_UTF16(id), wrapElement(object));
}

std::u16string BRELAdapter::Impl::doCreate(const Request& request, const ModelElement& object) const {
    return ask<1>("create", request, wrapElement(object)).text(0);
}

void BRELAdapter::Impl::doDiscard(const Request& request, const std::u16string& id) const {
    ask<0>("discard", request, vqCreateString_UTF16(id));
}

void BRELAdapter::Impl::doSave(const Request& request, const Entities& entities) const {
    Records records;
    records.reserve(entities.size());
    for (const kxid::DiscoveredEntity& entity : entities)
        records.emplace_back(qvkx::requireAlive(entity)->getEntityObject(), entity->getIDWithinSource());
    ask<0>("save", request, qvkx::wrapDiscoveredEntityInfos(std::move(records)));
}

bool BRELAdapter::Impl::doIsEmpty(const Request& request) const {
    return ask<1>("isEmpty", request).isTrue(0);
}

std::u16string BRELAdapter::Impl::doGetCheckSum(const std::u16string& path) const {
    return call("getCheckSum", vqCreateString_UTF16(path)).text(0);
}

auto BRELAdapter::Impl::doGetExternalSources(const std::u16string& path) const -> Texts {
    return call("getExternalSources", vqCreateString_UTF16(path)).textList(0);
}

} // namespace kx::data::adapter
