#pragma once

#include <qvkx/data_adapter.hpp>

#include <filesystem>

/// Serves ".json" files that hold one object, whose members are numbers, truth values, texts and lists of
/// numbers. A failed read leaves the workspace as it was, and a failed write the file.
class JsonAdapter final : public CPPAdapterV2 {
public:
    // What the registered prototype is asked. The section is the adapter's name, unless it says otherwise.
    CPPAdapterV2* newInstance() override { return new JsonAdapter; }
    std::u16string getAdapterName() override { return u"Json"; }
    std::vector<std::u16string> getSupportedExtensions() override { return {u".json"}; }
    bool isSourceValid(const std::u16string& source) override;
    bool supportsReading(const std::u16string&) override { return true; }
    bool supportsWriting(const std::u16string&) override { return true; }

    // What the instance of one source is asked.
    bool open(const std::u16string& source) override;
    bool close() override { return true; }
    bool hasData() override { return isSourceValid(m_source); }
    std::u16string getCurrentChecksum() override;
    bool getData(const WorkspacePtr& workspace, MetaData&, const std::u16string&,
                 AdapterError& error) override;
    bool writeData(const WorkspacePtr& workspace, const WorkspacePtr&, MetaData&, const ChangeReport&,
                   AdapterError& error) override;

private:
    /// Does the work, and reports in `error` what the file or its format makes of it.
    bool attempt(AdapterError& error, auto work);

    std::u16string m_source;
    std::filesystem::path m_file;
};
