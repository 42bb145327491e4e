#pragma once

#include <qvkx/model/kx/data/adapter/enumerations.hpp>
#include <qvkx/model/pattern/element.hpp>

#include <vector>

namespace kx::data::adapter {

struct AdapterErrorProperties : qvkx::Properties {
    QVKX_PROPERTY(Diagnostic, diagnostic, Attribute<AdapterDiagnostic>, NonPublic | DeclaredDefault);
    QVKX_PROPERTY(ErrorMessage, errorMessage, Attribute<std::u16string>);
    QVKX_PROPERTY(Adapter, adapter, Attribute<std::u16string>, NonPublic);
    QVKX_PROPERTY(SourceFile, sourceFile, Attribute<std::u16string>, NonPublic);
};

/// The outcome of one read or write request. It stays in the caller's model until the caller destroys it.
class AdapterError : public qvkx::Element<AdapterError, AdapterErrorProperties> {
public:
    class Impl;

    /// One diagnostic with an item for each failure, in order; null if there is none. It destroys every error
    /// in the list, and skips empty and dead handles.
    static qvkx::host::DiagnosticPtr
    convertAdapterErrorsToDiagnostic(const std::vector<AdapterError>& errorMsgs);
};

class AdapterError::Impl : public qvkx::ElementBody<AdapterError> {
public:
    /// Sets all four properties, or none: what happened, the adapter's message and name, and the source.
    virtual void setError(const AdapterDiagnostic& d, const std::u16string& msg, const std::u16string& name,
                          const std::u16string& source);
    virtual AdapterDiagnostic getId() const;
    virtual std::u16string getAdapterName() const;
    virtual std::u16string getSource() const;

    static constexpr auto description() {
        using namespace qvkx;
        // clang-format off
        return describe<AdapterError>("5eaf5c38-dfb9-369d-8751-e886172c1eef",
            operation<&Impl::setError>("setError", "d", "msg", "name", "source"),
            operation<&Impl::getId>("getId"),
            operation<&Impl::getAdapterName>("getAdapterName"),
            operation<&Impl::getSource>("getSource"),
            operation<&convertAdapterErrorsToDiagnostic>("convertAdapterErrorsToDiagnostic", "errorMsgs"));
        // clang-format on
    }
};

} // namespace kx::data::adapter
