#pragma once
// The views of the program's windows: binds each document template that
// RegisterDocumentTemplates made to the view class its windows show.
class CDocManager;

void BindTemplateViews(CDocManager& docManager);
