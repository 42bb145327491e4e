// json_example --tour FILE             shows each step of reading and writing FILE, which it changes
// json_example FILE [NAME=VALUE ...]   prints the variables of FILE, after writing any assignments to it

#include "json_adapter.hpp"
#include "json_format.hpp"

#include <qvkx/data_adapter.hpp>

#include <iostream>
#include <span>

using namespace kx::data::adapter;

namespace {

struct RequestFailed : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Disposes of a request's outcome, and throws the diagnostic's text if it is a failure.
void check(const AdapterError& outcome) {
    if (const auto diagnostic = AdapterError::convertAdapterErrorsToDiagnostic({outcome}))
        throw RequestFailed(kxsvGetDiagnosticText(diagnostic.get()));
}

/// Refuses a path whose URI would name another file.
std::u16string uriOf(const std::string& file) {
    std::u16string uri = fl::i18n::toUtf16(file);
    if (fl::i18n::toUtf8(kxid::broker::URIOperations::removeTag(uri)) != file)
        throw std::invalid_argument("'" + file + "' cannot be named: a path is UTF-8, without '#' or '&'.");
    return uri;
}

/// A source that is open while this lives, and the container for its variables.
class Source {
public:
    explicit Source(const std::string& file) : m_uri(uriOf(file)) {
        AdapterManagerV2::openSource(m_uri, section); // if this fails, the first request says why
    }
    Source(const Source&) = delete;
    Source& operator=(const Source&) = delete;
    ~Source() { AdapterManagerV2::closeSource(m_uri, section); }

    void read() { check(AdapterManagerV2::getData(m_uri, section, m_container, u"", m_model)); }
    void write() { check(AdapterManagerV2::writeData(m_uri, section, m_container, {}, m_model)); }

    /// There once the source has been read.
    inWorkSpace_tag* variables() const { return m_container->getDataCache().get(); }

    void print() const { std::cout << json_format::write(variables()); }

private:
    static constexpr auto section = u"Json";

    std::u16string m_uri;
    rz::zero::Model m_model = rz::zero::Model::createTransientModel();
    DataContainer m_container = DataContainer::create(m_model);
};

void tour(const std::string& file) {
    std::cout << "Registered the adapter \"Json\".\n\nOpening and reading " << file << ":\n";
    Source source(file);
    source.read();
    source.print();

    std::cout << "\nSetting speed to 1800, writing, and reading again:\n";
    inAssignInDesiredWS(vqCreateNumericScalar(1800.0).get(), "speed", source.variables());
    source.write();
    source.read();
    source.print();

    std::cout << "\nReading a file that does not exist:\n";
    try {
        Source("no/such/file.json").read();
    } catch (const RequestFailed& failure) {
        std::cout << failure.what() << '\n';
    }
}

void edit(const std::string& file, std::span<const std::string> assignments) {
    Source source(file);
    source.read();
    for (const std::string& assignment : assignments) {
        const std::size_t sign = assignment.find('=');
        if (sign == 0 || sign == assignment.npos)
            throw std::invalid_argument("'" + assignment + "' is not of the form NAME=VALUE.");
        json_format::assign(assignment.substr(0, sign), assignment.substr(sign + 1), source.variables());
    }
    if (!assignments.empty())
        source.write();
    source.print();
}

} // namespace

int main(int argc, char** argv) try {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const bool isTour = arguments.size() == 2 && arguments[0] == "--tour";
    if (arguments.empty() || (arguments[0].starts_with('-') && !isTour))
        throw std::invalid_argument("Usage: json_example FILE.json [NAME=VALUE ...]");

    AdapterManagerV2::registerCPPAdapter(std::make_shared<JsonAdapter>());
    if (isTour)
        tour(arguments[1]);
    else
        edit(arguments[0], std::span(arguments).subspan(1));
    if (!std::cout.flush())
        throw std::runtime_error("The output cannot be written.");
    return EXIT_SUCCESS;
} catch (const std::exception& failure) {
    std::cerr << failure.what() << '\n';
    return EXIT_FAILURE;
}
