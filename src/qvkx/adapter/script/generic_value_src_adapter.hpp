#pragma once

#include <qvkx/adapter/current/cpp_adapter_v2.hpp>

#include <qvkx_host/values/fwd.hpp>

namespace brel {
class COSClass;
}

namespace qvkx {
class ScriptReply;
}

/// The adapter that serves sources through a value source: an object of a script class, which it owns.
///
/// Each operation calls the object's instance method of the same name. What a method throws passes through,
/// and an output of the wrong form raises `WrongScriptOutput` or `MissingScriptOutput`.
///
///     getAdapterName, getSectionName, getCurrentChecksum        ()                 -> text
///     getSupportedExtensions                                    ()                 -> cell array of texts
///     isSourceValid, supportsReading, supportsWriting, open     (source)           -> truth value
///     close, hasData                                            ()                 -> truth value
///     getData                                                   (diagnostic)       -> data, diagnostic
///     writeData                                                 (data, diagnostic) -> diagnostic
///
/// Data is a structure array with the fields "name" and "value", one element for each variable. For the
/// diagnostic, see `qvkx::DiagnosticStruct`.
class GenericValueSrcAdapter final : public CPPAdapterV2 {
public:
    /// Constructs the object without inputs; what its constructor throws passes through.
    explicit GenericValueSrcAdapter(const std::u16string& className);

    /// Whether there is such a class. If not, whatever needs the object raises `NoSuchClass`.
    bool isValid() const noexcept { return m_scriptClass; }

    CPPAdapterV2* newInstance() override;
    std::u16string getAdapterName() override;
    std::vector<std::u16string> getSupportedExtensions() override;
    std::u16string getSectionName() override;
    bool isSourceValid(const std::u16string& source) override;
    bool supportsReading(const std::u16string& source) override;
    bool supportsWriting(const std::u16string& source) override;
    bool open(const std::u16string& source) override;
    bool close() override;
    std::u16string getCurrentChecksum() override;
    bool hasData() override;

    /// Replaces the workspace's variables. A name that will not do is reported in `error` and empties the
    /// workspace; the variables after it are still read.
    bool getData(const WorkspacePtr& workspace, MetaData& metadata, const std::u16string& prevChecksum,
                 AdapterError& error) override;
    bool writeData(const WorkspacePtr& workspace, const WorkspacePtr& conditionalWorkspace,
                   MetaData& metadata, const ChangeReport& changes, AdapterError& error) override;

private:
    qvkx::ScriptReply call(std::string_view method, const auto&... inputs) const;
    void report(const qvkx::ScriptReply& reply, std::size_t output, AdapterError& error) const;

    std::u16string m_className;
    std::u16string m_source;
    const brel::COSClass* m_scriptClass;
    qvkx::host::ArrayPtr m_object;
};
