#include <qvkx/model/kx/data/adapter/cpp_adapter_v2_entry.hpp>

#include <qvkx/adapter/testing/test_v2_adapter.hpp>

#include <testing/errors.hpp>

namespace kx::data::adapter {
namespace {

TEST(CPPAdapterV2Entry, ASecondShareInTheSameAdapterIsNoChangeAndTheNameIsFixed) {
    const auto adapter = std::make_shared<TestV2Adapter>();
    const rz::zero::Model model = rz::zero::Model::createTransientModel();
    const CPPAdapterV2Entry entry = CPPAdapterV2Entry::Builder(model).setAdapter(adapter).create();
    {
        rz::zero::Transaction transaction = model->beginTransaction(true);
        entry->setAdapter(adapter);
        entry->setAdapter(CPPAdapterV2Ptr(adapter.get(), [](CPPAdapterV2*) {}));
        EXPECT_EQ(transaction.getOldValues(entry), nullptr);
        EXPECT_EQ(adapter.use_count(), 2) << "the entry keeps its own share";
        entry->setAdapter(nullptr);
        EXPECT_NE(transaction.getOldValues(entry), nullptr);
    }

    const auto name = CPPAdapterV2Entry::metaClass()->findProperty(u"AdapterName");
    EXPECT_EQ(qvkx::test::errorText([&] { entry->setPropertyValue(name, rz::zero::Value::of(u"x")); }),
              "Property 'kx.data.adapter.CPPAdapterV2Entry.AdapterName' is read-only.");
}

} // namespace
} // namespace kx::data::adapter
