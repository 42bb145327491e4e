#pragma once

#include <qvkx_host/model/fwd.hpp>
#include <qvkx_host/script/method.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace qvkx {

/// One call of a method that an adapter's script class provides, and the outputs that it gave.
///
/// Scripts are not trusted to keep to their protocol: an output that is missing, or is not of the form in
/// which it is read, raises an error that names the class, the method and that form. Outputs count from 0.
class ScriptReply {
public:
    /// Makes the call. What the host or the method throws passes through. `method` must outlive the reply.
    ScriptReply(const brel::COSClass& scriptClass, std::string_view method, host::Inputs inputs);

    /// Lends an output as it is; null if the method did not give it.
    const vqArray* operator[](std::size_t output) const noexcept { return m_outputs[output]; }

    std::u16string text(std::size_t output) const;

    /// The texts of a cell array of any shape. Any empty array is an empty list.
    std::vector<std::u16string> textList(std::size_t output) const;

    /// Whether the output is the logical scalar true. Every other value counts as false.
    bool isTrue(std::size_t output) const;

    /// The first element of a logical array.
    bool firstTruthValue(std::size_t output) const;

    /// An empty array gives an empty handle.
    rz::zero::ModelElement element(std::size_t output) const;

    /// Raises the error for an output that is not what `expected` describes, such as "a text".
    [[noreturn]] void refuse(std::size_t output, std::string_view expected) const;

private:
    const brel::COSClass& m_class;
    std::string_view m_method;
    host::Outputs m_outputs;
};

/// Whether this is a character array, or a string scalar that is not missing.
bool isPresentText(const vqArray* array);

} // namespace qvkx
