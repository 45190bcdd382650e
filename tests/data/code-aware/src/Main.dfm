object frmMain: TfrmMain
  Caption =
    'The first line is fine and ' +
    'the secnd line has a typo ' +
    'and a word cut in trnas' +
    'fer here'
  OnClick = FormClickHandler
  object lblQty: TLabel
    Caption = 'Qty of itmes'
  end
end
