/*
 * Registers adapters that do nothing with both adapter managers, and gives the measurements
 * sources that are read and written through them. Lifetimes carry the order of calls: an adapter
 * is registered before its source is opened or read, and a source is closed before its adapter is
 * unregistered. Requests go through a manager by URI and section, into the one container that a
 * source keeps. An outcome other than success throws, so that no timing comes from a request that
 * failed.
 */
#include "fixtures.hpp"

#include <qvkx/data_adapter.hpp>

#include <stdexcept>

namespace qvkx::bench {
namespace {

using Text = std::u16string;
using Texts = std::vector<Text>;

class IdleAdapter final : public CPPAdapterV2 {
public:
    IdleAdapter(Text name, Text extension) : m_name(std::move(name)), m_extension(std::move(extension)) {}

    // The copy carries the name and the extension along, so an instance answers as the registered
    // one does.
    CPPAdapterV2* newInstance() override { return new IdleAdapter(*this); }
    Text getAdapterName() override { return m_name; }
    Texts getSupportedExtensions() override { return {m_extension}; }
    bool isSourceValid(const Text&) override { return true; }
    bool supportsReading(const Text&) override { return true; }
    bool supportsWriting(const Text&) override { return true; }
    bool open(const Text&) override { return true; }
    bool close() override { return true; }
    bool hasData() override { return true; }
    Text getCurrentChecksum() override { return {}; }
    bool getData(const WorkspacePtr&, MetaData&, const Text&, AdapterError&) override { return true; }
    bool writeData(const WorkspacePtr&, const WorkspacePtr&, MetaData&, const ChangeReport&,
                   AdapterError&) override {
        return true;
    }

private:
    Text m_name;
    Text m_extension;
};

/// Has its variables ready, and forgets what it is given to save.
class IdleOlderAdapter final : public DictionaryAdapter {
    using Status = AdapterDiagnostic;

public:
    explicit IdleOlderAdapter(std::size_t variables) {
        for (std::size_t number = 0; number < variables; ++number) {
            // Each variable holds its own name as its value, so the values differ and are all of
            // one length.
            const host::ArrayPtr value = vqCreateString_UTF16(text(number));
            m_records.emplace_back(kxid::Opaque::Builder(m_model).setKXValue(value.get()).create(),
                                   text(number));
        }
    }

    Text getName() const override { return text(0, u"Older"); }
    Texts getSupportedExtensions() const override { return {u".old"}; }
    Texts getSupportedEntityKinds() const override { return {u"kxid.Opaque"}; }
    bool isReadable(const Text&, Status*, Text*) const override { return true; }
    bool isWritable(const Text&, Status*, Text*) const override { return true; }
    bool isEmpty(const Text&, Status*, Text*) const override { return m_records.empty(); }
    Text getCheckSum(const Text&) const override { return {}; }
    Texts getURIToExternalSources(const Text&) const override { return {}; }
    ModelElement read(const Text&, const Text&, Status*, Text*) const override { return {}; }
    void update(const Text&, const Text&, const ModelElement&, Status*, Text*) const override {}

    // Every call hands out new copies and keeps no pointer to them, so the same records serve the
    // next read. The copying is part of what a read through this adapter costs.
    std::vector<DiscoveredEntityInfo*> find(const Text&, const Texts&, Status*, Text*) const override {
        std::vector<DiscoveredEntityInfo*> found;
        found.reserve(m_records.size());
        for (const DiscoveredEntityInfo& record : m_records)
            found.push_back(new DiscoveredEntityInfo(record));
        return found;
    }

    void save(const Text&, const std::vector<kxid::DiscoveredEntity>& entities, Status*,
              Text*) const override {
        // Compares only the count, so that the check adds next to nothing to a timed write.
        require(entities.size() == m_records.size(), "saving every variable");
    }

private:
    Model m_model = Model::createTransientModel();
    std::vector<DiscoveredEntityInfo> m_records;
};

// The 32-bit parameter keeps the low 32 bits of the product that text() passes: 2 * 2654435761 is
// 5308871522 and arrives as 1013904226. Numbers below 2^32 therefore stay distinct.
Text digitsOf(std::uint32_t number) {
    return fl::i18n::toUtf16(std::to_string(number));
}

AdapterError succeeded(AdapterError outcome) {
    require(outcome->getId() == AdapterDiagnostic::NoDiagnostic, "a request");
    return outcome;
}

} // namespace

Text text(std::size_t number, std::u16string_view suffix) {
    constexpr std::uint32_t scatter = 2654435761; // odd, so no two numbers meet
    Text result = u"plant/station/pump_" + digitsOf(number * scatter);
    // The prefix has 19 characters and the number at most 10, so a suffix of up to 11 costs no
    // digit. With ".1000" the text is brought to 35 characters before those 5 are added.
    result.resize(40 - suffix.size(), u'_');
    return result.append(suffix);
}

void require(bool condition, const char* what) {
    if (!condition)
        throw std::runtime_error(std::string(what) + " failed");
}

// The registry goes by name, so the adapter with the highest number is asked last.
CompiledAdapter::CompiledAdapter(std::size_t number)
    : m_name(text(0, digitsOf(1000 + number))), m_extension(u'.' + digitsOf(1000 + number)) {
    // Counting from 1000 gives four digits up to number 8999, so the names sort as their numbers
    // do: 0 ends in "1000" and 199 in "1199".
    require(AdapterManagerV2::registerCPPAdapter(std::make_shared<IdleAdapter>(m_name, m_extension)),
            "registering");
}

CompiledAdapter::~CompiledAdapter() {
    AdapterManagerV2::unregisterAdapterByName(m_name);
}

void CompiledAdapter::open(const Text& source) const {
    require(AdapterManagerV2::openSource(source, m_name), "opening");
}

void CompiledAdapter::close(const Text& source) const {
    require(AdapterManagerV2::closeSource(source, m_name), "closing");
}

AdapterError Source::read() const {
    return succeeded(AdapterManagerV2::getData(m_uri, m_section, m_container, {}, m_model));
}

AdapterError Source::write() const {
    return succeeded(AdapterManagerV2::writeData(m_uri, m_section, m_container, {}, m_model));
}

std::size_t Source::variablesRead() const {
    return inGetNumberOfVariables(m_container->getDataCache().get());
}

OpenSource::OpenSource() {
    // m_adapter is a member, so it is registered before this body runs.
    m_uri = m_adapter.source();
    m_section = m_adapter.section();
    m_adapter.open(m_uri);
}

OpenSource::~OpenSource() {
    // Runs before m_adapter is destroyed, while the adapter is still registered.
    m_adapter.close(m_uri);
}

OlderSource::OlderSource(std::size_t variables) : m_adapter(std::make_shared<IdleOlderAdapter>(variables)) {
    m_uri = text(0, m_adapter->getSupportedExtensions().front());
    m_section = m_adapter->getName();
    AdapterManager::registerCPPAdapter(m_adapter, false);
    // Besides showing that the variables arrive, this read fills the container for write(), whose
    // save() throws unless it gets as many entities as there are records.
    read()->destroy();
    require(variablesRead() == variables, "reading every variable");
}

OlderSource::~OlderSource() {
    AdapterManager::removeCPPAdapterRegistration(m_adapter);
}

} // namespace qvkx::bench
