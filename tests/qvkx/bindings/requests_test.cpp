// The library at work, through script calls alone.

#include <qvkx/data_adapter.hpp>

#include <testing/errors.hpp>
#include <testing/fake_script_adapter.hpp>
#include <testing/memory_adapter.hpp>
#include <testing/scripts.hpp>
#include <testing/temporary_folder.hpp>

#include <boost/lexical_cast/bad_lexical_cast.hpp>

#include <gmock/gmock.h>

#include <functional>
#include <map>

namespace {

using namespace qvkx::host;
using namespace qvkx::test;
using testing::ElementsAre;

constexpr const char* adapterClass = "fake.ScriptAdapter";
constexpr const char* observer = "00000000-0000-0000-0000-00000000ABcd";

// Prefixes the class name, so a test names just the static method of the newer manager; with no
// arguments given, the call gets an empty list.
ArrayPtr manager(const std::string& method, Arguments arguments = {}) {
    return call("kx.data.adapter.AdapterManagerV2." + method, arguments);
}

// Same shorthand for the older manager, which the fixture uses to register its adapter. Both
// managers are asked about that one registration in the tests below.
ArrayPtr olderManager(const std::string& method, Arguments arguments) {
    return call("kx.data.adapter.AdapterManager." + method, arguments);
}

/// An older script adapter is registered, whose one source holds numbers.
class ScriptRequests : public ScriptTest {
protected:
    using Numbers = std::map<std::u16string, double>;

    // The constructor body runs after the members below are initialised, so script, folder and
    // source exist by the time the adapter is registered.
    ScriptRequests() { olderManager("registerAdapter", {call(adapterClass)}); }
    // Undoes the registration by the same class name. The registry of the process outlives a
    // single test, so an adapter left in it would show up in the counts that later tests expect,
    // such as 1x1 for ".script".
    ~ScriptRequests() override { olderManager("removeAdapterRegistration", {call(adapterClass)}); }

    // Fills the source behind the library's back, by writing to the fake directly. Old entries are
    // cleared first, so store({}) leaves an empty source.
    void store(const Numbers& numbers) {
        script.sources[source].clear();
        for (const auto& [name, value] : numbers) {
            // The fake holds model elements and not bare numbers, so each value is wrapped in an
            // Opaque through its KXValue property.
            const ArrayPtr opaque = make("kxid.Opaque", structure({{"KXValue", number(value)}}));
            script.sources[source][name] = modelElementFromVqArray(opaque.get());
        }
    }

    // Reads the fake's source back into a sorted map, so a comparison with expected Numbers does
    // not depend on the order in which entries were written.
    Numbers stored() {
        Numbers numbers;
        for (const auto& [name, opaque] : script.sources[source])
            numbers[name] = vqGetScalar(callMethod(wrapElement(opaque), "getKxValue").get());
        return numbers;
    }

    FakeScriptAdapter script;
    const TemporaryFolder folder;
    // Initialised from folder, so it has to stay declared after it: members are initialised in
    // order of declaration.
    const std::u16string source = folder.write(u"pump.script");
};

// Follows one source through its whole life in the cache: open, refresh, read, change, save,
// close. Each step takes the source together with the adapter's class name.
TEST_F(ScriptRequests, OpenReadChangeAndSaveASourceOfAnOlderScriptAdapter) {
    store({{u"gain", 2}, {u"limit", 9}});
    const ArrayPtr cache = make("TestCacheManager");
    ASSERT_TRUE(isTrue(callMethod(cache, "openConnection", {source, adapterClass})));
    ASSERT_TRUE(isTrue(callMethod(cache, "refreshData", {source, adapterClass})));
    EXPECT_EQ(vqGetScalar(callMethod(cache, "getItem", {source, adapterClass, "limit"}).get()), 9);
    // A name that the source lacks is answered with an empty cell and raises nothing.
    EXPECT_EQ(formOf(callMethod(cache, "getItem", {source, adapterClass, "offset"})), "cell 0x0");

    callMethod(cache, "putItem", {source, adapterClass, "offset", number(-1)});
    EXPECT_TRUE(isTrue(callMethod(cache, "save", {source, adapterClass})));
    // Saving adds the new entry and leaves the two that were read untouched.
    EXPECT_EQ(stored(), (Numbers{{u"gain", 2}, {u"limit", 9}, {u"offset", -1}}));
    EXPECT_TRUE(isTrue(callMethod(cache, "closeConnection", {source, adapterClass})));
}

// Here a failure comes back as an outcome object, whose getId names the diagnostic, so the test
// compares names and expects no exception.
TEST_F(ScriptRequests, ReadIntoAContainerWriteFromItAndAnswerWithAnOutcome) {
    const auto diagnosticOf = [](const ArrayPtr& outcome) { return literalOf(callMethod(outcome, "getId")); };
    const ArrayPtr container = make("DataContainer");
    // A lambda because the same write is made twice: once with a live container and once after the
    // container is destroyed.
    const auto write = [&] {
        return diagnosticOf(manager("writeData", {source, adapterClass, container, nothing(), model}));
    };
    store({{u"gain", 2}});
    EXPECT_EQ(diagnosticOf(manager("getData", {source, adapterClass, container, "", model})), "NoDiagnostic");
    // Empties the source after the read. The value 2 that is found there afterwards can then have
    // come only from the container.
    store({});
    EXPECT_EQ(write(), "NoDiagnostic");
    EXPECT_EQ(stored(), (Numbers{{u"gain", 2}}));
    callMethod(container, "destroyContainer");
    // A destroyed container makes the same call answer with a failure; nothing is raised to the
    // script.
    EXPECT_EQ(write(), "GenericFailure");

    // Neither the extension nor the empty adapter name leads to an adapter here, so the outcome is
    // Unsupported and carries the name of the source that was asked for.
    const ArrayPtr unserved = manager("getData", {u"a.none", "", container, "", model});
    EXPECT_EQ(diagnosticOf(unserved), "Unsupported");
    EXPECT_EQ(textOf(callMethod(unserved, "getSource")), "a.none");
}

// Scripts can tell empty results apart by class and size, so the exact form is part of the
// contract: depending on the call, an empty answer is 0x0, 1x0 or 0x1.
TEST_F(ScriptRequests, GiveEachKindOfListItsOwnForm) {
    EXPECT_EQ(formOf(manager("getAdapterConfig", {source, model})), "kx.data.adapter.AdapterConfig 1x1");
    EXPECT_EQ(formOf(manager("getAdapterConfig", {"a.none", model})), "kx.data.adapter.AdapterConfig 0x0");
    EXPECT_EQ(formOf(manager("getExternalSources", {"a.none", ""})), "cell 1x0");
    EXPECT_EQ(formOf(olderManager("getAdaptersForSourceKind", {".script"})), "fake.ScriptAdapter 1x1");
    EXPECT_EQ(formOf(olderManager("getAdaptersForSourceKind", {".none"})),
              "Veltrane.internal.kxid.BaseAdapter 0x1");

    const ArrayPtr registry = call("kx.data.adapter.AdapterRegistry.getInstance", {""});
    EXPECT_EQ(formOf(callMethod(registry, "getEntityKindValue", {"none"})), "kxid.broker.EntityKind 0x0");
    // The plural call hands out the registered element itself, a BRELAdapter, whereas
    // getAdaptersForSourceKind above gives an object of the script class that it wraps.
    const ArrayPtr adapter = olderManager("getAllAdaptersForSourceKind", {".script"});
    EXPECT_EQ(formOf(adapter), "kx.data.adapter.BRELAdapter 1x1");
    // The name of a script adapter is the name of its class.
    EXPECT_EQ(textOf(call("kx.data.adapter.Adapter.getName", {adapter})), adapterClass);
    // The handle is valid for the base class Adapter but not for the sibling class CPPAdapter, so
    // the static call refuses it.
    EXPECT_RAISES(call("kx.data.adapter.CPPAdapter.getName", {adapter}),
                  component_PELKOR::catalog_class::key_InvalidHandle);
}

// Works on a registry of its own, so restoreDefaults does not touch the registrations of the
// process.
TEST_F(ScriptRequests, RegisterAnAdapterAsNoDefaultUnlessToldSo) {
    const ArrayPtr registry = make("AdapterRegistry");
    callMethod(registry, "init");
    const ArrayPtr kind = call("kxid.broker.URIOperations.getResourceKind", {source, model});
    const auto adapter = [&](const char* name) {
        return make("BRELAdapter", structure({{"BRELClassName", name}}));
    };
    callMethod(registry, "addRegistration", {kind, adapter("passing")});
    // The third argument marks a registration as a default. The one above leaves it out, so
    // restoreDefaults drops "passing" and keeps "lasting".
    callMethod(registry, "addRegistration", {kind, adapter("lasting"), true});
    callMethod(registry, "restoreDefaults");
    EXPECT_THAT(extractTextList(callMethod(registry, "getAllAdapterNames").get()), ElementsAre(u"lasting"));
}

// An adapter and its registry have to live in the same model. The registry of the process has a
// model other than the test's, in which make puts its elements.
TEST_F(ScriptRequests, MakeAnAdapterForTheRegistryOfTheProcessInItsModel) {
    const ArrayPtr registry = call("kx.data.adapter.AdapterRegistry.getInstance", {""});
    const ArrayPtr kind = call("kxid.broker.URIOperations.getResourceKind", {source, model});
    EXPECT_RAISES(callMethod(registry, "addRegistration", {kind, make("BRELAdapter")}),
                  rz0::messages::CannotCreateCrossModelAssociation);

    // Passing the registry's own Model as first argument creates the adapter there, and the
    // association is accepted.
    const ArrayPtr adapter = call("kx.data.adapter.BRELAdapter",
                                  {getProperty(registry, "Model"), structure({{"BRELClassName", "second"}})});
    callMethod(registry, "addRegistration", {kind, adapter});
    // Two adapters, because the fixture has already registered its own for the kind of this
    // source.
    EXPECT_EQ(formOf(callMethod(registry, "getAdapters", {kind})), "kx.data.adapter.BRELAdapter 1x2");
    // The fixture's destructor removes just its own adapter, so the second one has to be taken out
    // here.
    EXPECT_TRUE(isTrue(callMethod(registry, "unregisterAdapterByName", {"second"})));
}

// Both removal calls name the adapter that is really registered. If a list were checked too late,
// the adapter would be gone and the last expectation would fail.
TEST_F(ScriptRequests, RefuseAnythingButAListOfTextsBeforeTheyChangeARegistration) {
    using rz::zero::reportException;
    const ArrayPtr registry = call("kx.data.adapter.AdapterRegistry.getInstance", {""});
    const std::function<void(const ArrayPtr&)> withKinds[] = {
        [&](const ArrayPtr& kinds) { callMethod(registry, "setResourceKind", {kinds}); },
        [&](const ArrayPtr& kinds) {
            callMethod(registry, "removeAdapterRegistrationByNameAndType", {adapterClass, true, kinds});
        },
        [&](const ArrayPtr& kinds) {
            olderManager("removeAdapterRegistrationByName", {adapterClass, true, kinds});
        }};
    // The expected text is made by reporting the same exception, so the test does not depend on
    // the wording of the message.
    const std::string mustBeCellArray =
        errorText([] { reportException(PELKOR::classes::MustBeCellArray()); });
    // The first cell is a proper text and the second a number, so a check of the first cell alone
    // would miss it. Cells count from 0, hence index 1 here and in MustBeString(1) below.
    ArrayPtr numberInSecondCell = createTextList({{u".script", u".mem"}});
    vqSetCell(numberInSecondCell.get(), 1, number(1));
    const std::pair<ArrayPtr, std::string> lists[] = {
        {number(1), mustBeCellArray},
        {vqCreateNumericArray({1, 2}, {1.0, 2.0}), mustBeCellArray},
        {vqCreateString(".script"), mustBeCellArray},
        {std::move(numberInSecondCell),
         errorText([] { reportException(PELKOR::classes::MustBeString(1)); })}};
    // Tries all pairs of the three calls and four lists. Inside the loop the name call means the
    // loop variable and hides the free function of that name. The form of the list is printed on
    // failure to tell the cases apart.
    for (const auto& call : withKinds)
        for (const auto& list : lists)
            EXPECT_EQ(errorText([&] { call(list.first); }), list.second) << formOf(list.first);
    EXPECT_EQ(formOf(olderManager("getAdaptersForSourceKind", {".script"})), "fake.ScriptAdapter 1x1");
}

TEST_F(ScriptRequests, TakeOnlyAnExactUuidAsObserver) {
    // The source cannot be opened with the type "none", but the answer is a plain false: the
    // observer was accepted, with its mix of upper and lower case digits.
    EXPECT_FALSE(isTrue(manager("openSource", {source, "none", observer})));
    const std::string exact = observer;
    // Braces, a space on either side and 32 digits without hyphens are each refused with an
    // exception before any answer is given.
    for (const std::string& text : {'{' + exact + '}', ' ' + exact, exact + ' ', std::string(32, '0')})
        EXPECT_THROW(manager("closeSource", {source, "none", text}), boost::bad_lexical_cast) << text;
}

/// A registry of the test's model, with a row of two adapters of its own.
struct ScriptRegistry : ScriptTest {
    // A new ResourceKind gets its literals through init before its value is set. Each call makes
    // another object, yet the registry finds an entry by an equal value: the tests register under
    // kind(".new") and look it up with a second kind(".new").
    ArrayPtr kind(const char* value) const {
        ArrayPtr kind = make("kxid.broker.ResourceKind");
        callMethod(kind, "init", {make("kxid.broker.DynamicEnumLiterals")});
        callMethod(kind, "setValue", {value});
        return kind;
    }
    std::vector<rz::zero::ModelElement> adaptersOf(const ArrayPtr& kind) const {
        return unwrapElementArray(callMethod(registry, "getAdapters", {kind}).get());
    }

    // Built by a lambda that is called at once, so the member can be const and is still
    // initialised with init before a test uses it.
    const ArrayPtr registry = [this] {
        ArrayPtr made = make("AdapterRegistry");
        callMethod(made, "init");
        return made;
    }();
    // Has to be declared before adapters, whose builders create their elements in this model.
    const rz::zero::Model inModel = unwrapModel(model.get());
    // The order matters to the tests: index 0 is the native adapter, shown as "Memory", and index
    // 1 the one named "Scripted".
    const std::vector<rz::zero::ModelElement> adapters{
        kx::data::adapter::CPPAdapter::Builder(inModel)
            .setAdapterPtr(std::make_shared<MemoryAdapter>())
            .create(),
        kx::data::adapter::BRELAdapter::Builder(inModel).setBRELClassName(u"Scripted").create()};
};

TEST_F(ScriptRegistry, TakesAndGivesARowOfMixedAdapters) {
    // The local variable hides the method of the same name even in its own initialiser, hence
    // this->.
    const ArrayPtr kind = this->kind(".mem");
    callMethod(registry, "setRegistration", {kind, wrapElementArray(adapters)});
    const ArrayPtr row = callMethod(registry, "getAdapters", {kind});
    // The row holds two different classes, so it is typed as their common base; a row of
    // BRELAdapters alone has that class instead.
    EXPECT_EQ(formOf(row), "kx.data.adapter.Adapter 1x2");
    EXPECT_EQ(unwrapElementArray(row.get()), adapters);
    EXPECT_EQ(formOf(call("kx.data.adapter.Adapter.getType", {row})), "kx.data.adapter.AdapterType 1x1");

    // Clearing the list takes away the adapters but not the kind: ".mem" is still among the
    // supported extensions below.
    callMethod(registry, "setRegistration", {kind, nothing()});
    EXPECT_EQ(formOf(callMethod(registry, "getAdapters", {kind})), "kx.data.adapter.Adapter 0x0");
    EXPECT_EQ(formOf(callMethod(registry, "getAllAdapterNames")), "cell 1x0");
    EXPECT_THAT(extractTextList(callMethod(registry, "getSupportedExtensions").get()), ElementsAre(u".mem"));
}

// An adapter belongs to one kind at a time. Registering it for a second kind must not pull it away
// from the first, so the registry stores a copy there.
TEST_F(ScriptRegistry, GivesAnotherKindCopiesOfTheAdaptersOfOne) {
    const ArrayPtr audio = kind(".aud"), dictionary = kind(".dct");
    callMethod(registry, "setRegistration", {audio, wrapElementArray(adapters)});
    callMethod(registry, "setRegistration", {dictionary, callMethod(registry, "getAdapters", {audio})});
    // adapters[1] already belongs to ".aud", so ".new" gets a copy too, also when a single adapter
    // is added.
    callMethod(registry, "addRegistration", {kind(".new"), wrapElement(adapters[1])});

    EXPECT_EQ(adaptersOf(audio), adapters);
    const auto copies = adaptersOf(dictionary);
    ASSERT_EQ(copies.size(), 2u);
    EXPECT_NE(copies[0], adapters[0]);
    EXPECT_NE(copies[1], adapters[1]);
    EXPECT_NE(adaptersOf(kind(".new")).at(0), adapters[1]);
    // A semicolon follows each name where a kind has two adapters, and none where it has one. The
    // copies show the same names as their originals.
    EXPECT_THAT(extractTextList(callMethod(registry, "getDisplayList").get()),
                ElementsAre(u".aud : Memory;Scripted;", u".dct : Memory;Scripted;", u".new : Scripted"));
}

using ScriptOpaque = ScriptTest;

// The clone is asked for through the base class Opaque, yet has to come out as the derived class
// of its argument.
TEST_F(ScriptOpaque, IsClonedAsItsOwnClassWithANameThatIsSetThoughEmpty) {
    const ArrayPtr opaque = make("kxid.OpaqueCopy");
    setProperty(opaque, "Name", "");
    const ArrayPtr clone = call("kxid.Opaque.cloneToOtherModel", {opaque, model});
    EXPECT_EQ(formOf(clone), "kxid.OpaqueCopy 1x1");
    // Looks at the optional itself, since a script that reads Name could not tell an unset name
    // from an empty one.
    EXPECT_TRUE(unwrapElement<kxid::Opaque>(clone.get())->getName().has_value());
}

// Neither the array that was passed in nor the one that is handed out shares its data with the
// element, so changing them later has no effect on it.
TEST_F(ScriptOpaque, OnlyLendsItsValues) {
    const ArrayPtr opaque = make("kxid.OpaqueCopy");
    EXPECT_EQ(formOf(callMethod(opaque, "getKxValue")), "cell 0x0");
    EXPECT_EQ(textOf(getProperty(opaque, "Name")), "");

    const ArrayPtr value = number(1);
    // Gives the base property a value of its own, to show below that setKxValue of this class
    // writes to KXValueCopy and leaves KXValue alone.
    setProperty(opaque, "KXValue", "base");
    callMethod(opaque, "setKxValue", {value});
    // The caller's array becomes 2 and the returned one 3, while the element still has to hold 1.
    vqSetElement(value.get(), 0, 2.0);
    vqSetElement(callMethod(opaque, "getKxValue").get(), 0, 3.0);
    EXPECT_EQ(vqGetScalar(getProperty(opaque, "KXValueCopy").get()), 1);
    EXPECT_EQ(textOf(getProperty(opaque, "KXValue")), "base");
}

} // namespace
