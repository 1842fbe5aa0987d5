/*
 * Turns an old and a new file into the lines of an installer entry. run picks a command class by
 * the first argument and calls its to_datareceiver, which reports key by key to a PrintingReceiver
 * that prints to out. Errors and the usage text go to standard error instead, so they do not mix
 * with the entry. The exit code is 0 when the entry was written, 1 on failure and 2 on wrong
 * usage.
 */
#include "installer/PackageAuthoring.h"

#include <iostream>

#include "core/IDataReceiver.h"
#include "installer/InstallerCommandAcf.h"
#include "installer/InstallerCommandDiff.h"
#include "installer/InstallerCommandJSON.h"
#include "installer/InstallerCommandLineReplace.h"
#include "installer/InstallerCommandLua.h"
#include "installer/InstallerCommandSnd.h"
#include "installer/InstallerCommandTextReplace.h"

namespace ZYR {

namespace {

// Prints each entry as a line of the command file.
class PrintingReceiver : public IDataReceiver
{
public:
    explicit PrintingReceiver(std::ostream& stream)
        : out(stream)
    {
    }
    void set_int(const char* key, int value) override { out << key << "=" << value << "\n"; }
    void set_float(const char* key, float value) override { out << key << "=" << value << "\n"; }
    void set_double(const char* key, double value) override { out << key << "=" << value << "\n"; }
    void set_bool(const char* key, bool value) override { out << key << "=" << (value ? "1" : "0") << "\n"; }
    void set_string(const char* key, const char* value) override { out << key << "=" << value << "\n"; }

private:
    // Held by reference, so the stream must outlive the receiver; numbers follow the format
    // settings of that stream.
    std::ostream& out;
};

const char* const mUsage = "usage: zyr-author acf|snd|replacetext|replaceline|lua|applydiff|json OLD NEW DEST INDEX "
                           "[FOLDER]\n";

} // namespace

int PackageAuthoring::run(const std::vector<std::string>& arguments, std::ostream& out)
{
    // The program name is not among the arguments: the command word is at 0, the index at 4 and
    // the optional folder at 5.
    if (arguments.size() < 5) {
        std::cerr << mUsage;
        return 2;
    }
    const std::string& word = arguments[0];
    const std::string& old_path = arguments[1];
    const std::string& new_path = arguments[2];
    const std::string& destination = arguments[3];
    // Passed on for acf and applydiff; the other words ignore it.
    const std::string folder = arguments.size() > 5 ? arguments[5] : "plugins/ZYR/data/installation/";
    PrintingReceiver receiver(out);
    try {
        // Inside the try block because std::stoul throws on a text without a number or out of its
        // range, which then ends in exit code 1.
        const unsigned int index = static_cast<unsigned int>(std::stoul(arguments[4]));
        // snd and replacetext report whether they wrote an entry. The other words count as written
        // unless they throw.
        bool written = true;
        if (word == "acf") {
            InstallerCommandAcf::to_datareceiver(receiver, old_path, new_path, destination, folder, index);
        } else if (word == "snd") {
            written = InstallerCommandSnd::to_datareceiver(receiver, old_path, new_path, destination, index);
        } else if (word == "replacetext") {
            // The three true values are encode, check and backup.
            written = InstallerCommandTextReplace::to_datareceiver(receiver, old_path, new_path, destination, index,
                                                                   true, true, true, "");
        } else if (word == "replaceline") {
            InstallerCommandLineReplace::to_datareceiver(receiver, old_path, new_path, destination, index);
        } else if (word == "lua") {
            InstallerCommandLua::to_datareceiver(receiver, old_path, new_path, destination, index, true);
        } else if (word == "applydiff") {
            InstallerCommandDiff::to_datareceiver(receiver, old_path, new_path, destination, folder, index, 10.0f);
        } else if (word == "json") {
            InstallerCommandJSON::to_datareceiver(receiver, old_path, new_path, destination, index);
        } else {
            // The index is converted before the word is looked at, so an unknown word with an
            // unreadable index gives 1, not 2.
            std::cerr << mUsage;
            return 2;
        }
        return written ? 0 : 1;
    } catch (const std::string& error) {
        // The installer's own errors are plain strings, not std::exception objects, and need this
        // handler. Both handlers go on to the return of 1.
        std::cerr << error << "\n";
    } catch (const std::exception& error) {
        std::cerr << error.what() << "\n";
    }
    return 1;
}

} // namespace ZYR
