#include <qvkx/adapter/script/script_reply.hpp>

#include <qvkx/framework/messages.hpp>

#include <qvkx_host/model/model_element.hpp>
#include <qvkx_host/script/class.hpp>
#include <qvkx_host/script/elements.hpp>
#include <qvkx_host/values/container_array.hpp>
#include <qvkx_host/values/numeric_array.hpp>
#include <qvkx_host/values/text_array.hpp>

namespace qvkx {

bool isPresentText(const vqArray* array) {
    return vqIsClass(array, vqClassID::Char) || (kxsvIsStringScalar(array) && vqGetStrings(array).front());
}

ScriptReply::ScriptReply(const brel::COSClass& scriptClass, std::string_view method, host::Inputs inputs)
    : m_class(scriptClass), m_method(method), m_outputs(scriptClass.requireMethod(method).invoke(inputs)) {}

std::u16string ScriptReply::text(std::size_t output) const {
    if (!isPresentText(m_outputs[output]))
        refuse(output, "a text");
    return vqArrayToString_UTF16(m_outputs[output]);
}

std::vector<std::u16string> ScriptReply::textList(std::size_t output) const {
    constexpr std::string_view expected = "a cell array of texts";
    const vqArray* list = m_outputs[output];
    if (!list || !(vqIsEmpty(list) || vqIsClass(list, vqClassID::Cell)))
        refuse(output, expected);

    std::vector<std::u16string> texts(vqGetNumberOfElements(list));
    for (std::size_t index = 0; index < texts.size(); ++index) {
        const vqArray* cell = vqGetCell(list, index);
        if (!isPresentText(cell))
            refuse(output, expected);
        texts[index] = vqArrayToString_UTF16(cell);
    }
    return texts;
}

bool ScriptReply::isTrue(std::size_t output) const {
    if (!m_outputs[output])
        refuse(output, "a truth value");
    return vqIsLogicalScalarTrue(m_outputs[output]);
}

bool ScriptReply::firstTruthValue(std::size_t output) const {
    const vqArray* truths = m_outputs[output];
    if (!vqIsClass(truths, vqClassID::Logical) || vqIsEmpty(truths))
        refuse(output, "a truth value");
    return vqGetElement<bool>(truths, 0);
}

rz::zero::ModelElement ScriptReply::element(std::size_t output) const {
    const vqArray* object = m_outputs[output];
    rz::zero::ModelElement element = modelElementFromVqArray(object);
    if (!object || (!element.get() && !vqIsEmpty(object)))
        refuse(output, "a model element or an empty array");
    return element;
}

void ScriptReply::refuse(std::size_t output, std::string_view expected) const {
    using namespace kx_data_adapter::messages;
    if (!m_outputs[output])
        rz::zero::reportException(MissingScriptOutput(m_class.name(), m_method, output + 1, expected));
    rz::zero::reportException(
        WrongScriptOutput(m_class.name(), m_method, output + 1, expected, vqGetClassName(m_outputs[output])));
}

} // namespace qvkx
