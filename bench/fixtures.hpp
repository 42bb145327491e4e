#pragma once

#include <qvkx/model/kx/data/adapter/adapter_manager_v2.hpp>

#include <string>
#include <string_view>

/// \file
/// What the measurements work on. The adapters here do no work of their own.

namespace qvkx::bench {

using namespace kx::data::adapter;
using rz::zero::Model;

/// 40 characters that end in `suffix`. Texts differ for different numbers, and are not in their order.
std::u16string text(std::size_t number, std::u16string_view suffix = {});

/// Throws unless what is being measured really happened.
void require(bool condition, const char* what);

/// A compiled adapter for one extension, registered while this lives.
class CompiledAdapter {
public:
    explicit CompiledAdapter(std::size_t number = 0);
    CompiledAdapter(const CompiledAdapter&) = delete;
    ~CompiledAdapter();

    std::u16string source(std::size_t number = 0) const { return text(number, m_extension); }
    void open(const std::u16string& source) const;
    void close(const std::u16string& source) const;

    const std::u16string& section() const { return m_name; }

private:
    std::u16string m_name;
    std::u16string m_extension;
};

/// A source, and a container to read it into and write it from.
class Source {
public:
    Source(const Source&) = delete;

    /// The outcome is a success, for the caller to destroy.
    AdapterError read() const;
    AdapterError write() const;

    std::size_t variablesRead() const;

protected:
    Source() = default;

    std::u16string m_uri;
    std::u16string m_section;

private:
    Model m_model = Model::createTransientModel();
    DataContainer m_container = DataContainer::create(m_model);
};

/// Open in a compiled adapter, and empty.
class OpenSource : public Source {
public:
    OpenSource();
    ~OpenSource();

private:
    CompiledAdapter m_adapter;
};

/// Served by an older compiled adapter.
class OlderSource : public Source {
public:
    explicit OlderSource(std::size_t variables);
    ~OlderSource();

private:
    DictAdapterPtr m_adapter;
};

} // namespace qvkx::bench
