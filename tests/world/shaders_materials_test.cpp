/*
 * Checks a set of entries that each drive one named shader property of a material, with a target
 * value and a duration. IStart writes the starting values; after that, index calls change one
 * entry and whole-set calls change both. The two entries share one material under different
 * property names, so a write that reaches the wrong entry is noticed.
 */
#include "world/ShadersMaterials.h"

#include <gtest/gtest.h>

#include "engine/render/Material.h"
#include "engine/tween/Tweens.h"
#include "support/EngineFixture.h"

namespace {

using Juego1::ShadersMaterials;

class ShadersMaterialsTest : public testing_support::EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::Tweens::Install();
        for (const char* nombre : {"_Uno", "_Dos"}) {
            ShadersMaterials::Shaders s;
            s._material = &material;
            s._nombreVariable = nombre;
            s._valorFloat = 4;
            s._valorVector2 = {2, 3};
            s._time = 0.5f;
            set._shaders.push_back(std::move(s));
        }
        set._shaders[1]._initializeZero = true;
    }
    // The fallback of -1 is a value no test expects, so a property that was never written fails
    // the check.
    float F(const char* n) const { return material.GetFloat(engine::Material::PropertyToId(n), -1); }

    engine::Material material;
    ShadersMaterials set;
};

TEST_F(ShadersMaterialsTest, StartValuesAndTheArgumentLessAnimationGoToTheAuthoredTarget) {
    set.IStart();
    EXPECT_EQ(set._shaders[0].GetMaterialID(), engine::Material::PropertyToId("_Uno"));
    EXPECT_FLOAT_EQ(F("_Uno"), 4);
    EXPECT_FLOAT_EQ(F("_Dos"), 0);  // initialised at zero
    set.AnimateFloatIndex(1);
    Frames(15);  // half of the entry's 0.5 s, linear
    EXPECT_NEAR(F("_Dos"), 2, 0.05f);
    Frames(20);
    EXPECT_FLOAT_EQ(F("_Dos"), 4);
    EXPECT_FLOAT_EQ(F("_Uno"), 4);  // the other entry was not touched
}

TEST_F(ShadersMaterialsTest, WholeSetOperationsReachEveryEntryAndIndexOnesOnlyTheirs) {
    set.IStart();
    set.AnimateFloat(0, 1);
    // One frame more than the 1 s animation, so the final value has been written.
    Frames(61);
    EXPECT_FLOAT_EQ(F("_Uno"), 0);
    EXPECT_FLOAT_EQ(F("_Dos"), 0);
    set.SetFloatIndex(0, 7);
    set.SetFloatIndex(5, 9);  // outside the set: nothing
    EXPECT_FLOAT_EQ(F("_Uno"), 7);
    EXPECT_FLOAT_EQ(F("_Dos"), 0);
    set.SetVector2Index(1, {5, 6});
    EXPECT_EQ(material.GetVector(engine::Material::PropertyToId("_Dos")), (engine::Vec4{5, 6, 0, 0}));
    set.AnimateVector2();
    // The 0.5 s of each entry plus one frame. The second starts from (5, 6), so both must arrive
    // at (2, 3).
    Frames(31);
    EXPECT_EQ(material.GetVector(engine::Material::PropertyToId("_Uno")), (engine::Vec4{2, 3, 0, 0}));
    EXPECT_EQ(material.GetVector(engine::Material::PropertyToId("_Dos")), (engine::Vec4{2, 3, 0, 0}));
}

}  // namespace
