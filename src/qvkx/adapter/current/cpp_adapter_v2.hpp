#pragma once

#include <qvkx/model/kx/data/adapter/adapter_error.hpp>
#include <qvkx/model/kx/data/adapter/change_report.hpp>
#include <qvkx/model/kx/data/adapter/condition_control_change_report.hpp>
#include <qvkx/model/kx/data/adapter/meta_data_entry.hpp>
#include <qvkx/model/kx/data/adapter/primitive_types.hpp>

#include <string>
#include <vector>

/// The base of every compiled adapter.
///
/// The object given to `AdapterManagerV2::registerCPPAdapter` is the prototype, which answers what the
/// adapter is and can do. Each `openSource` makes an instance from it, and that one serves the source's
/// requests.
///
/// Every operation runs on the thread that made the request, may call the managers itself, and may throw: the
/// exception reaches the caller. No answer is remembered. A `source` is the whole URI, from which
/// `kxid::broker::URIOperations::getSourceUri` takes the path.
class CPPAdapterV2 {
public:
    using AdapterError = kx::data::adapter::AdapterError;
    using ChangeReport = kx::data::adapter::ChangeReport;
    using ConditionControlChangeReport = kx::data::adapter::ConditionControlChangeReport;
    using MetaData = rz::zero::ElementMultimap<std::u16string, kx::data::adapter::MetaDataEntry>;
    using WorkspacePtr = kx::data::adapter::WorkspacePtr;

    virtual ~CPPAdapterV2();

    // Adapter libraries are built against this order of the virtual functions: add none in between.

    /// @name The prototype
    /// @{

    /// A new object of the same class, set up like this one and not yet opened. The caller owns it.
    virtual CPPAdapterV2* newInstance() = 0;

    /// Unique among all registered adapters.
    virtual std::u16string getAdapterName() = 0;

    /// Each with its leading ".". Case does not matter.
    virtual std::vector<std::u16string> getSupportedExtensions() = 0;

    /// What a caller must give, exactly, to open a source with this adapter. By default the adapter's name.
    virtual std::u16string getSectionName();

    /// False, and no exception, for another format. True for a source that is yours but broken, so that the
    /// request can say what is wrong. Opening a source asks none of them.
    virtual bool isSourceValid(const std::u16string& source) = 0;
    virtual bool supportsReading(const std::u16string& source) = 0;
    virtual bool supportsWriting(const std::u16string& source) = 0;
    /// @}

    /// @name An instance
    /// @{

    /// Called once, first. An instance whose `open` fails can still get requests.
    virtual bool open(const std::u16string& source) = 0;

    /// Called only on an instance that is still open at shutdown (see `PKInitialize_kx_data_adapter`). The
    /// end of the process and `closeSource` just release the instance, so whatever must be given back belongs
    /// in the destructor.
    virtual bool close() = 0;

    /// The sources that the open one refers to. By default none.
    virtual std::vector<std::u16string> getExternalSources();

    virtual std::u16string getCurrentChecksum() = 0;

    /// For callers that hold the adapter itself; the managers do not ask.
    virtual bool hasData() = 0;
    /// @}

    /// @name Reading and writing
    /// Report a failure with `error->setError`: the managers ignore the result. `workspace` is never null.
    /// @{

    /// Puts the source's variables into the workspace, which still holds what it held before.
    virtual bool getData(const WorkspacePtr& workspace, MetaData& metadata,
                         const std::u16string& prevChecksum, AdapterError& error) = 0;

    /// `conditionalWorkspace` and `changes` are as the caller has them, and so can be empty.
    virtual bool writeData(const WorkspacePtr& workspace, const WorkspacePtr& conditionalWorkspace,
                           MetaData& metadata, const ChangeReport& changes, AdapterError& error) = 0;
    /// @}

    /// @name Variants
    /// @{

    /// Asked after each successful read. By default there are no variants, and no controls.
    virtual bool hasVariants();
    virtual std::vector<std::u16string> getVariantControls();

    /// Reports like `getData`. By default empties the workspace and reports `Unsupported`.
    virtual bool getConditionalData(const WorkspacePtr& workspace, const ConditionControlChangeReport& report,
                                    const std::u16string& prevChecksum, AdapterError& error);
    /// @}

    /// @name Asked of the prototype or an instance
    /// @{

    /// By default `CPPAdapter`.
    virtual kx::data::adapter::AdapterType getType();

    /// Like `hasData`, which the managers do not ask either. By default it is ready.
    virtual bool isReady();
    /// @}
};
