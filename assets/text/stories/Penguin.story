left Mayor = MC
right Floe = Penguin

[PenguinLv1]
Floe: Good afternoon. Floe, forty years butler at Iceberg Hall, now retired. | 안녕하십니까. 펭입니다. 빙산 저택에서 사십 년을 일하고 은퇴한 집사입니다.
Mayor: Welcome! Did you just polish our gate? | 어서 오세요! 방금 정문을 닦으신 거예요?
Floe: It slipped out. I do beg your pardon. | 저도 모르게 그만. 실례했습니다.
Floe: Might there be a worker in glass here? I am in want of a snowflake. | 혹시 유리 장인이 계신지요? 눈송이가 하나 필요합니다.
Mayor: Aren't there plenty where you come from? | 고향에 눈송이는 많지 않나요?
Floe: A sufficiency. But they will not keep indoors, and Madam no longer goes out. | 넉넉합니다. 허나 방에선 녹고, 마님은 이제 외출을 못 하십니다.
Floe: Your sash is crooked. Allow me. There. | 어깨띠가 비뚤어지셨군요. 잠시. 됐습니다.

[PenguinLv4]
Floe: I have now inspected two hundred glass snowflakes. All exquisite. | 유리 눈송이 이백 개를 살펴보았습니다. 모두 훌륭하더군요.
Mayor: But none will do? | 그런데 마음에 드는 게 없나요?
Floe: I require a particular one. It fell on the ninth of June, at ten past four. | 찾는 것이 따로 있습니다. 유월 구일 네 시 십 분에 내린 것이죠.
Mayor: This year? | 올해요?
Floe: Forty years ago. I was new, and had dropped the entire tea service. | 사십 년 전입니다. 신참이던 제가 찻잔을 몽땅 깨뜨린 날이죠.
Floe: Madam said, never mind that, look what has landed on your sleeve. | 마님은 그건 됐고 소매에 앉은 것 좀 보라고 하셨습니다.
? What was it like? | 어떻게 생겼었나요?
? She sounds very kind. | 다정한 분이시네요.
Floe: It had five good arms and one bent. She said it was doing its best. | 가지 하나가 휘었는데, 그래도 애쓰고 있다고 하시더군요.
Mayor: And no craftsman will make a bent one. | 장인들은 휜 걸 안 만들어 주는군요.
Floe: They have their standards. I should think less of them otherwise. | 그분들도 긍지가 있으니까요. 마땅히 그래야지요.

[PenguinLv7]
Mayor: Mr Floe! Is that soot on your shirt front? | 집사님! 앞가슴에 그거 검댕이에요?
Floe: I regret that it is. I have been taking lessons at the furnace. | 송구하게도 그렇습니다. 가마 앞에서 수업을 받고 있습니다.
Mayor: A penguin, at a furnace? | 펭귄이 가마 앞에서요?
Floe: One stands in a bucket. | 얼음 양동이에 들어가 서면 됩니다.
Mayor: And how is the snowflake coming along? | 눈송이는 잘돼 가요?
Floe: I have produced a potato, a second potato, and something I took to be a cough. | 감자 하나, 감자 또 하나, 기침처럼 생긴 것 하나가 나왔습니다.
Floe: And this morning, at last, the very thing. Whereupon I dropped it. | 오늘 아침 드디어 완성했습니다만, 그만 떨어뜨렸습니다.
Floe: Forty years without a breakage. If you will excuse me, I shall face the wall. | 사십 년간 무사고였습니다. 실례지만 잠시 벽을 보고 있겠습니다.
? Never mind that. Look at your sleeve. | 그건 됐고, 소매 좀 보세요.
? Wait, something's caught on your cuff. | 잠깐, 소맷부리에 뭐가 걸렸어요.
Floe: It is... the snowflake. It never reached the floor. That crash was the potato. | 이건... 눈송이군요. 깨진 것은 감자였던 모양입니다.
Mayor: One of its arms got bent on the way. | 걸리면서 가지 하나가 휘었네요.
Floe: So it did. I had made it straight, you know. I could not help myself. | 그렇군요. 실은 반듯하게 만들었지요. 저도 모르게 그만.
Floe: I shall take the evening boat. Kindly do not let the gate get dull. | 저녁 배로 다녀오겠습니다. 정문의 광택을 부탁드립니다.

[PenguinLv10]
Floe: I am returned. I see that the gate has been polished. With a sock. | 다녀왔습니다. 정문을 닦아 두셨군요. 양말로.
Mayor: Never mind the gate! Did it get there in one piece? | 정문은 됐고요! 눈송이는 무사히 갔어요?
Floe: I carried it on my feet the whole way, as my father carried me. | 아버지가 저를 품으셨듯 내내 발등에 얹고 갔습니다.
Mayor: And did she remember? | 마님이 기억하시던가요?
Floe: Madam remembers rather little now. She took me for the doctor. | 마님은 이제 기억이 흐리십니다. 저를 의사로 아시더군요.
Floe: So I poured the tea, and set it on my sleeve, and waited. | 그래서 차를 따르고, 소매에 그걸 얹고 기다렸습니다.
Floe: And she said, "Why, Floe. It's still doing its best." | 그러자 "어머, 펭 집사. 얘가 아직도 애쓰고 있네" 하셨습니다.
? Have my handkerchief. | 제 손수건 쓰세요.
? Oh, Mr Floe. | 아, 집사님.
Floe: It is merely the thaw. One gets it in these latitudes. | 그저 해빙입니다. 이 위도에서는 흔한 일이지요.
Floe: It hangs in her window now. She also gave me one last order. | 지금은 마님 창가에 걸려 있습니다. 마지막 분부도 받았고요.
Mayor: What was the order? | 무슨 분부였는데요?
Floe: To find a friend and let them pour. I have no notion how it is done. | 친구가 따라 주는 차를 마셔 보라고요. 방법을 통 모르겠습니다.
Mayor: You sit there, and I do this. Oops. Some of it went in the cup. | 거기 앉아 계시면 제가 이렇게. 앗. 그래도 잔에 좀 들어갔어요.
Floe: Stewed, tepid, and largely in the saucer. | 떫고, 미지근하고, 대부분 받침에 있군요.
Floe: It is doing its best. I have never enjoyed a cup more. | 애쓰고 있는 맛입니다. 이렇게 맛있는 차는 처음입니다.
