#pragma once
// Bet-type windows open on a main window that has loaded the DE13 bet type of a program
// folder with the library samples installed.
#include "core/message_box.h"
#include "shell/frm3main.h"
#include "support/message_box_responder.h"
#include "support/program_folder_fixture.h"

#include <gtest/gtest.h>

#include <memory>

class BetTypeWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder.installLibrarySamples();
        folder.writeText(QStringLiteral("INI/KelvoraIII.INI"),
                         QStringLiteral("[Wettart]\nLand-Kennzeichen=DE\nLandname=Deutschland\nAnzahl Spiele=13\n[ALLGEMEIN]\n"
                                        "Namensvorschlag Initialen-Text=KV\n"));
        kvtest::MessageBoxResponder boxes;
        boxes.allowAny();
        frm = std::make_unique<frm3Main>();
        frm->MAIN_Aktuelle_Wettartparameter_Einlesen_Und_Aufbauen();
    }

    kvtest::TempProgramFolder folder;
    std::unique_ptr<frm3Main> frm;
};
