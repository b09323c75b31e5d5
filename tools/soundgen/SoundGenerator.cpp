/*
 * Renders the recipe table to WAV files in memory and adds an XML index of the sound folder.
 * Effects go straight to the synthesizer, while music first passes through MusicComposer.
 * writeTo() generates everything before it writes anything.
 */
#include "tools/soundgen/SoundGenerator.h"

#include <pugixml.hpp>

#include <sstream>

#include "tools/AssetFile.h"
#include "tools/soundgen/MusicComposer.h"
#include "tools/soundgen/SoundTable.h"
#include "tools/soundgen/Synthesizer.h"
#include "tools/soundgen/WavFile.h"

namespace soundgen {

namespace {

constexpr std::string_view kSoundFolder = "sounds/";

GeneratedFile soundList(const std::vector<GeneratedFile>& files) {
    pugi::xml_document doc;
    pugi::xml_node root = doc.append_child("sound_list");
    // "sounds/ui/snd_ko.wav" is listed as "ui/snd_ko.wav"; tracks under "bgm/" are left out.
    for (const GeneratedFile& f : files)
        if (f.path.starts_with(kSoundFolder))
            root.append_child("sound").text() = f.path.substr(kSoundFolder.size()).c_str();
    std::ostringstream out;
    doc.save(out, "  ", pugi::format_default, pugi::encoding_utf8);
    const std::string text = out.str();
    return {std::string(kSoundFolder) + "sound.xml", {text.begin(), text.end()}};
}

}  // namespace

std::vector<GeneratedFile> SoundGenerator::generate() const {
    const Synthesizer synth(SoundTable::kSampleRate);
    std::vector<GeneratedFile> files;
    auto add = [&](const SoundRecipe& r) {
        files.push_back({r.path, WavFile::encode(synth.render(r), synth.sampleRate())});
    };
    for (const SoundRecipe& r : SoundTable::effects()) add(r);
    for (const MusicRecipe& m : SoundTable::music()) add(MusicComposer::compose(m));
    // Must come after all sounds are added. The list is complete before it is appended, so it
    // doesn't name itself.
    files.push_back(soundList(files));
    return files;
}

void SoundGenerator::writeTo(const std::filesystem::path& assetsDir) const {
    for (const GeneratedFile& f : generate()) tools::AssetFile::write(assetsDir / f.path, f.bytes.data(), f.bytes.size());
}

}  // namespace soundgen
