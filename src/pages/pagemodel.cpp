// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages/pagemodel.h"

#include "device/cmaincontrol.h"
#include "model/headsetlink.h"
#include "model/headsetmodel.h"

// With no model given, the page builds a link to CMainControl's instance and a model on that link;
// the link is declared first, so it outlives the model.
PageModel::PageModel(HeadsetModel *given)
    : m_model(given)
{
    if (!m_model) {
        m_ownLink = std::make_unique<ControlLink>(CMainControl::getInstance());
        m_ownModel = std::make_unique<HeadsetModel>(m_ownLink.get());
        m_model = m_ownModel.get();
    }
}

PageModel::~PageModel() = default;
