#include <qvkx/adapter/script/generic_value_src_adapter.hpp>

#include <qvkx/adapter/script/diagnostic_struct.hpp>
#include <qvkx/adapter/script/script_reply.hpp>
#include <qvkx/framework/messages.hpp>

#include <qvkx_host/script/class.hpp>
#include <qvkx_host/script/messages.hpp>
#include <qvkx_host/support/text.hpp>
#include <qvkx_host/values/container_array.hpp>
#include <qvkx_host/values/text_array.hpp>
#include <qvkx_host/values/workspace.hpp>

#include <algorithm>
#include <variant>

using namespace kx::data::adapter;
using qvkx::ScriptReply;
using qvkx::host::ArrayPtr;
using resource_core::BaseMsgID;

namespace {

constexpr const char* nameField = "name";
constexpr const char* valueField = "value";

bool isValidVariableName(std::string_view name) {
    const bool beginsWell = !name.empty() && (name.front() < '0' || name.front() > '9');
    return beginsWell && std::ranges::all_of(name, vqIsValidSubsequentCharInPelName);
}

/// The name in a "name" field, or what is wrong with it.
std::variant<std::string, BaseMsgID> readVariableName(const vqArray* field) {
    using namespace kx_data_adapter::messages;
    const bool isString = vqIsClass(field, vqClassID::String);
    if (!isString && !vqIsClass(field, vqClassID::Char))
        return ValueSrcNotText();
    if (isString && vqGetNumberOfElements(field) > 1)
        return ValueSrcStringArray();

    std::string name = vqIsEmpty(field) ? "" : vqArrayToStdString(field);
    if (!isValidVariableName(name))
        return ValueSrcInvalidIdentifier(name);
    return name;
}

const vqArray* readDataArray(const ScriptReply& reply, std::size_t output) {
    const vqArray* data = reply[output];
    if (!data || !(vqIsEmpty(data) || (vqIsField(data, nameField) && vqIsField(data, valueField))))
        reply.refuse(output, "a structure array with the fields 'name' and 'value'");
    return data;
}

ArrayPtr makeDataArray(const inWorkSpace_tag* workspace) {
    ArrayPtr data = vqCreateStructArray({1, inGetNumberOfVariables(workspace)}, {nameField, valueField});
    WorkSpaceIterator variables(workspace);
    qvkx::host::ArrayRef value;
    std::string name;
    for (std::size_t index = 0; variables.get_next_variable(value, name); ++index) {
        vqSetField(data.get(), index, nameField, vqCreateString(name));
        vqSetField(data.get(), index, valueField, vqCreateSharedDataCopy(value.get()));
    }
    return data;
}

} // namespace

GenericValueSrcAdapter::GenericValueSrcAdapter(const std::u16string& className)
    : m_className(className),
      m_scriptClass(brel::COSClass::getClass(fl::i18n::toUtf8(className))),
      m_object(m_scriptClass ? m_scriptClass->construct({}) : nullptr) {}

ScriptReply GenericValueSrcAdapter::call(std::string_view method, const auto&... inputs) const {
    if (!isValid())
        rz::zero::reportException(PELKOR::classes::NoSuchClass(m_className));
    return {*m_scriptClass, method, {m_object.get(), inputs.get()...}};
}

void GenericValueSrcAdapter::report(const ScriptReply& reply, std::size_t output, AdapterError& error) const {
    const auto [diagnostic, message] = qvkx::readDiagnosticStruct(reply, output);
    error->setError(diagnostic, message, m_className, m_source);
}

CPPAdapterV2* GenericValueSrcAdapter::newInstance() {
    return new GenericValueSrcAdapter(m_className);
}

std::u16string GenericValueSrcAdapter::getAdapterName() {
    return call("getAdapterName").text(0);
}

std::vector<std::u16string> GenericValueSrcAdapter::getSupportedExtensions() {
    const ScriptReply reply = call("getSupportedExtensions");
    return reply[0] ? reply.textList(0) : std::vector<std::u16string>();
}

std::u16string GenericValueSrcAdapter::getSectionName() {
    return call("getSectionName").text(0);
}

bool GenericValueSrcAdapter::isSourceValid(const std::u16string& source) {
    return call("isSourceValid", vqCreateString_UTF16(source)).isTrue(0);
}

bool GenericValueSrcAdapter::supportsReading(const std::u16string& source) {
    return call("supportsReading", vqCreateString_UTF16(source)).isTrue(0);
}

bool GenericValueSrcAdapter::supportsWriting(const std::u16string& source) {
    return call("supportsWriting", vqCreateString_UTF16(source)).isTrue(0);
}

bool GenericValueSrcAdapter::open(const std::u16string& source) {
    m_source = source;
    return call("open", vqCreateString_UTF16(source)).isTrue(0);
}

bool GenericValueSrcAdapter::close() {
    m_source.clear();
    return call("close").isTrue(0);
}

std::u16string GenericValueSrcAdapter::getCurrentChecksum() {
    return call("getCurrentChecksum").text(0);
}

bool GenericValueSrcAdapter::hasData() {
    return call("hasData").isTrue(0);
}

bool GenericValueSrcAdapter::getData(const WorkspacePtr& workspace, MetaData&, const std::u16string&,
                                     AdapterError& error) {
    inClearArraysInDesiredWS(workspace.get());
    const ScriptReply reply = call("getData", qvkx::makeDiagnosticStruct());
    report(reply, 1, error);
    if (error->getId() != AdapterDiagnostic::NoDiagnostic)
        return true;

    const vqArray* data = readDataArray(reply, 0);
    for (std::size_t index = 0, count = vqGetNumberOfElements(data); index < count; ++index) {
        const auto name = readVariableName(vqGetField(data, index, nameField));
        if (const auto* complaint = std::get_if<BaseMsgID>(&name)) {
            inClearArraysInDesiredWS(workspace.get());
            error->setError(AdapterDiagnostic::GenericFailure,
                            fl::i18n::MessageCatalog::get_message(*complaint), getAdapterName(), m_source);
        } else {
            inAssignInDesiredWS(vqGetField(data, index, valueField), get<std::string>(name), workspace.get());
        }
    }
    return true;
}

bool GenericValueSrcAdapter::writeData(const WorkspacePtr& workspace, const WorkspacePtr&, MetaData&,
                                       const ChangeReport&, AdapterError& error) {
    report(call("writeData", makeDataArray(workspace.get()), qvkx::makeDiagnosticStruct()), 0, error);
    return true;
}
