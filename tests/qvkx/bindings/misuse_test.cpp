// Walks the class system and gives every member what it cannot use. A call may return or throw, but must not
// crash, leak or leave a script object behind. The sanitizers are the judge of the first two.

#include <testing/errors.hpp>
#include <testing/scripts.hpp>

namespace {

using namespace qvkx::host;
using namespace qvkx::test;
using brel::COSClass;
using brel::factory::basic::BindingRegistry;
using component_PELKOR::catalog_class::key_InvalidHandle;

std::vector<const COSClass*> libraryClasses() {
    std::vector<const COSClass*> classes;
    for (const char* name : {"kx.data.adapter", "kxid", "kxid.broker"})
        for (const std::string& className : brel::COSPackage::getPackage(name)->classNames())
            classes.push_back(brel::COSPackage::getPackage(name)->getClass(className));
    return classes;
}

void returnsOrThrows(const std::function<void()>& action) {
    try {
        action();
    } catch (const std::exception& error) {
        EXPECT_STRNE(error.what(), "");
    }
}

class Misuse : public ScriptTest {
protected:
    void TearDown() override {
        unwrapModel(model.get())->destroy(); // its opaque elements hold script objects
        EXPECT_EQ(BindingRegistry::size(), m_bindings);
        call("kx.data.adapter.AdapterManager.clearAllRegistrations", {""});
        call("kx.data.adapter.AdapterManagerV2.unregisterAdapterByName", {"TestV2Adapter"});
    }

    /// A value that passes for the type. An object is as its constructor leaves it.
    ArrayPtr fresh(const std::string& type) const {
        if (type == ScriptType::text || type == ScriptType::characters)
            return getProperty(model, "UUID");
        if (type == ScriptType::textList)
            return createTextList({{u".txt"}});
        if (!COSClass::getClass(type))
            return number(1);
        if (type == "rz.zero.Model")
            return vqCreateSharedDataCopy(model.get());
        for (const COSClass* candidate : libraryClasses()) {
            if (!candidate->isA(type) || candidate->definition().abstract)
                continue;
            if (candidate->isEnumeration())
                return call(candidate->name(), {number(1)});
            return candidate->isA("rz.zero.ModelElement") ? call(candidate->name(), {model}) : call(type);
        }
        return nothing();
    }

    /// A destroyed model or element of the type; null if the type has no such thing.
    ArrayPtr dead(const std::string& type) const {
        ArrayPtr object = type == "rz.zero.Model" ? call(type) : fresh(type);
        if (const auto otherModel = unwrapModel(object.get()))
            otherModel->destroy();
        else if (const auto element = modelElementFromVqArray(object.get()))
            element->destroy();
        else
            return nullptr;
        return object;
    }

    std::vector<ArrayPtr> oddValues(const std::string& type) const {
        std::vector<ArrayPtr> values;
        Outputs candidates(dead(type), nothing(), number(-1), vqCreateString(""), vqCreateStringScalar({}),
                           vqCreateCellMatrix(1, 2), structure({}), vqCreateStructArray({0, 0}, {"name"}),
                           call("kx.data.adapter.ChangeType.Delete"), call("kxid.Opaque.StaticMetaClass"),
                           call("rz.zero.Model"));
        for (std::size_t index = 0; index < candidates.size(); ++index)
            if (candidates[index])
                values.push_back(candidates.take(index));
        if (const COSClass* declared = COSClass::getClass(type))
            values.push_back(omCreateBRELEmpty(*declared));
        return values;
    }

    /// Calls with fresh inputs, of which one may be replaced. Those past the signature are numbers.
    void callWith(const Method& method, std::size_t count, std::size_t position = -1,
                  const vqArray* replacement = nullptr) const {
        const auto& types = method.signature->inputs;
        std::vector<ArrayPtr> owned;
        std::vector<const vqArray*> inputs;
        for (std::size_t index = 0; index < count; ++index) {
            owned.push_back(fresh(index < types.size() ? types[index].name() : ScriptType::any));
            inputs.push_back(index == position ? replacement : owned.back().get());
        }
        method.invoke(inputs);
    }

    void walk(const Method& method) const {
        const auto& types = method.signature->inputs;
        const std::size_t fewest = types.size() - method.signature->optionalInputs;
        for (std::size_t count = 0; count <= types.size() + 1; ++count) {
            if (count < fewest || count > types.size())
                EXPECT_RAISES(callWith(method, count), PELKOR::classes::WrongInputCount);
            else
                returnsOrThrows([&] { callWith(method, count); });
        }

        const bool needsObject = method.kind == Method::Kind::Instance && !method.owner->isEnumeration();
        for (std::size_t position = 0; position < types.size(); ++position) {
            for (const ArrayPtr& value : oddValues(types[position].name())) {
                const auto attempt = [&] {
                    callWith(method, std::max(fewest, position + 1), position, value.get());
                };
                if (needsObject && position == 0)
                    EXPECT_RAISES(attempt(), key_InvalidHandle) << formOf(value);
                else
                    returnsOrThrows(attempt);
            }
        }
    }

    void walk(const Property& property) const {
        const std::string& owner = property.owner->name();
        const std::string& type = property.type.name();
        returnsOrThrows([&] { property.get(fresh(owner).get()); });
        returnsOrThrows([&] { property.set(fresh(owner).get(), fresh(type).get()); });
        for (const ArrayPtr& value : oddValues(type))
            returnsOrThrows([&] { property.set(fresh(owner).get(), value.get()); });
        for (const ArrayPtr& object : oddValues(owner)) {
            EXPECT_RAISES(property.get(object.get()), key_InvalidHandle) << formOf(object);
            EXPECT_ANY_THROW(property.set(object.get(), fresh(type).get()));
        }
    }

private:
    const std::size_t m_bindings = BindingRegistry::size();
};

TEST_F(Misuse, OfAnyMemberReturnsOrThrows) {
    for (const COSClass* scriptClass : libraryClasses()) {
        const auto walkAll = [&](const auto& members) {
            for (const auto& member : members) {
                SCOPED_TRACE(scriptClass->name() + '.' + member.name);
                walk(member);
            }
        };
        walkAll(scriptClass->definition().methods);
        walkAll(scriptClass->definition().properties);
    }
}

TEST_F(Misuse, OfAnEmptyOrDeadInputThatIsNeededIsAnError) {
    const struct {
        const char* className;
        const char* methodName;
        std::vector<std::size_t> positions;
    } cases[] = {
        {"AdapterManagerV2", "getAdapterConfig", {1}},
        {"AdapterManagerV2", "getData", {2, 4}},
        {"AdapterManagerV2", "getConditionalData", {5}},
        {"AdapterManagerV2", "writeData", {4}},
        {"AdapterRegistry", "getAdaptersForReading", {1}},
        {"AdapterRegistry", "clearRegistration", {1}},
        {"kxid.Opaque", "cloneToOtherModel", {1}},
        {"kxid.broker.DynamicEnumValue", "isEqual", {1}},
        {"kxid.broker.Resource", "isWithinScope", {1}},
        {"kxid.broker.Resource", "createResourceFromURI", {1}},
    };
    for (const auto& [className, methodName, positions] : cases) {
        const Method& method = COSClass::require(qualified(className)).requireMethod(methodName);
        const auto& types = method.signature->inputs;
        for (const std::size_t position : positions)
            for (const ArrayPtr& value : {nothing(), dead(types[position].name())})
                EXPECT_ANY_THROW(callWith(method, types.size(), position, value.get()))
                    << methodName << ", input " << position << ": " << formOf(value);
    }
}

} // namespace
