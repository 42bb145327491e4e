/*
 * Answers every adapter request with fixed values while counting the calls, and gives the counts
 * back as its data. The names of the counted operations and their counts share one index, through
 * which a call finds its count and `getData` pairs the two again. The checksum is built from the
 * same counts, so it grows with each counted call.
 */
#include <qvkx/adapter/testing/test_v2_adapter.hpp>

#include <qvkx_host/support/text.hpp>
#include <qvkx_host/values/numeric_array.hpp>
#include <qvkx_host/values/workspace.hpp>

#include <algorithm>
#include <numeric>

namespace {

void assign(inWorkSpace_tag* workspace, std::string_view name, std::int32_t value) {
    inAssignInDesiredWS(vqCreateNumericScalar(value).get(), name, workspace);
}

} // namespace

// The name has to be spelt as in `operationNames`. For an unknown one, the search ends at index
// 12, one past the last count, and `at` throws `std::out_of_range`.
void TestV2Adapter::count(std::string_view operation) {
    ++m_callCounts.at(std::ranges::find(operationNames, operation) - operationNames.begin());
}

std::u16string TestV2Adapter::getAdapterName() {
    count("getAdapterName");
    return u"TestV2Adapter";
}

std::vector<std::u16string> TestV2Adapter::getSupportedExtensions() {
    count("getSupportedExtensions");
    return {u".test"};
}

std::u16string TestV2Adapter::getSectionName() {
    count("getSectionName");
    return u"TestV2Section";
}

bool TestV2Adapter::isSourceValid(const std::u16string&) {
    count("isSourceValid");
    return true;
}

bool TestV2Adapter::supportsReading(const std::u16string&) {
    count("supportsReading");
    return true;
}

bool TestV2Adapter::supportsWriting(const std::u16string&) {
    count("supportsWriting");
    return true;
}

bool TestV2Adapter::open(const std::u16string&) {
    count("open");
    return true;
}

bool TestV2Adapter::close() {
    count("close");
    return true;
}

std::u16string TestV2Adapter::getCurrentChecksum() {
    count("getCurrentChecksum");
    // Since asking counts as well, two requests in a row never give the same checksum. On a new
    // object, `open`, `hasData` and then this call give "3".
    const std::uint32_t sum = std::reduce(m_callCounts.begin(), m_callCounts.end());
    return fl::i18n::toUtf16(std::to_string(static_cast<std::int32_t>(sum)));
}

bool TestV2Adapter::hasData() {
    count("hasData");
    return true;
}

bool TestV2Adapter::getData(const WorkspacePtr& workspace, MetaData&, const std::u16string&, AdapterError&) {
    count("getData");
    // On a new object, a first call assigns 1 to "getData" and 0 to the other eleven variables.
    for (std::size_t i = 0; i < operationNames.size(); ++i)
        assign(workspace.get(), operationNames[i], static_cast<std::int32_t>(m_callCounts[i]));
    return true;
}

bool TestV2Adapter::writeData(const WorkspacePtr&, const WorkspacePtr&, MetaData&, const ChangeReport&,
                              AdapterError&) {
    // What is written is not kept, so a later `getData` still gives the counts.
    count("writeData");
    return true;
}

CPPAdapterV2* TestV2Adapter::newInstance() {
    // The new object starts with all counts at zero, and calls to it do not show in this one.
    return new TestV2Adapter;
}

std::vector<std::u16string> TestV2Adapter::getExternalSources() {
    return {u"a.test", u"b.test", u"c.test"};
}

bool TestV2Adapter::hasVariants() {
    return true;
}

std::vector<std::u16string> TestV2Adapter::getVariantControls() {
    return {u"var1", u"var2"};
}

bool TestV2Adapter::getConditionalData(const WorkspacePtr& workspace, const ConditionControlChangeReport&,
                                       const std::u16string&, AdapterError&) {
    assign(workspace.get(), "VariantData", 10);
    return true;
}
