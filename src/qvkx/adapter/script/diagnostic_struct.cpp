#include <qvkx/adapter/script/diagnostic_struct.hpp>

#include <qvkx/adapter/script/script_reply.hpp>

#include <qvkx_host/script/enumeration.hpp>
#include <qvkx_host/values/container_array.hpp>
#include <qvkx_host/values/numeric_array.hpp>
#include <qvkx_host/values/text_array.hpp>

namespace qvkx {
namespace {

using kx::data::adapter::AdapterDiagnostic;

constexpr const char* enumerationName = "kx.data.adapter.AdapterDiagnostic";
constexpr const char* diagnosticField = "AdapterDiagnostic";
constexpr const char* messageField = "DiagnosticMessage";

bool isZero(const vqArray* array) {
    return vqIsNumeric(array) && vqGetNumberOfElements(array) == 1 && vqGetScalar(array) == 0;
}

AdapterDiagnostic diagnosticOf(const vqArray* field) {
    if (const auto values = host::enumerationValues(field, enumerationName); !values.empty())
        return AdapterDiagnostic{values.front()};
    return vqIsEmpty(field) || isZero(field) ? AdapterDiagnostic::NoDiagnostic
                                             : AdapterDiagnostic::GenericFailure;
}

} // namespace

host::ArrayPtr makeDiagnosticStruct(const DiagnosticStruct& content) {
    const std::int32_t value[] = {static_cast<std::int32_t>(content.diagnostic)};
    host::ArrayPtr array = vqCreateStructArray({1, 1}, {diagnosticField, messageField});
    vqSetField(array.get(), 0, diagnosticField,
               host::createEnumeration(brel::COSClass::require(enumerationName), value));
    vqSetField(array.get(), 0, messageField, vqCreateString_UTF16(content.message));
    return array;
}

DiagnosticStruct readDiagnosticStruct(const ScriptReply& reply, std::size_t output) {
    constexpr std::string_view expected =
        "a structure with an 'AdapterDiagnostic' and a 'DiagnosticMessage' that is a text";
    const vqArray* array = reply[output];
    if (vqIsEmpty(array) || !vqIsField(array, diagnosticField) || !vqIsField(array, messageField))
        reply.refuse(output, expected);

    DiagnosticStruct content{diagnosticOf(vqGetField(array, 0, diagnosticField))};
    if (const vqArray* message = vqGetField(array, 0, messageField); isPresentText(message))
        content.message = vqArrayToString_UTF16(message);
    else if (!vqIsEmpty(message))
        reply.refuse(output, expected);
    return content;
}

} // namespace qvkx
